-- The ammonia shop's permit application and declaration: the permitted and temporarily agreed
-- emissions of its air permit, an accident and a measure of the programme, its water source, and
-- the executor of the declaration with the approval of its control programme.

INSERT INTO RAZRVBR_NORM (ID, IDR, KODP, NIZ, KDZV, MOS, MOG) VALUES (906901, 906301, '0000001001', 1, '0303', 0.42, 11.8);
INSERT INTO RAZRVBR_NORM (ID, IDR, KODP, NIZ, KDZV, MOS, MOG) VALUES (906902, 906301, '0000001001', 2, '0349', 0.01, 0.2);
INSERT INTO RAZRVBR_NORMVSV (ID, IDR, KODP, NIZ, KDZV, MOG) VALUES (906903, 906301, '0000001001', 2, '0349', 0.25);

INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P1, P2, P3, P4, P5, P6)
  VALUES ('906911', '0000001001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 64, '1',
          'Разгерметизация фланца трубопровода аммиака, выброс 0,3 т', '1',
          '12.03.' || (EXTRACT(YEAR FROM CURRENT_DATE) - 1), '12.03.' || (EXTRACT(YEAR FROM CURRENT_DATE) - 1), '45',
          'Замена прокладок, ревизия фланцевых соединений');
INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P1, P2, P3, P4, P5, P6)
  VALUES ('906912', '0000001001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 66, '1',
          'Установка абсорбера аммиака на продувочных газах', '1', '31.12.' || (EXTRACT(YEAR FROM CURRENT_DATE) + 2),
          '01.03.' || EXTRACT(YEAR FROM CURRENT_DATE), '18500', 'Собственные средства');
INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P4)
  VALUES ('906913', '0000001001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 61, '1', 'Водозаборная скважина № 2');
INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P2, P3, P4)
  VALUES ('906914', '0000001001', '50', EXTRACT(YEAR FROM CURRENT_DATE) + 1, 61, '1', '450', '160.5',
          'Водозаборная скважина № 2');
INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, P6, P7, P8, P11, P12, P14)
  VALUES ('906915', '0000001001', '50', 0, 76, 'Соколова Анна Викторовна', 'инженер-эколог', '(496) 512-33-40',
          'Гаврилов Олег Петрович', '05.03.2018', '5');
