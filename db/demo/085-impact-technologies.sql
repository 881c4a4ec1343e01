-- The nitric acid shop's permit application Section II and its quotas: the acid production with
-- the emission and the discharge techniques of the later ITS on inorganic acids, linked to the
-- absorption stack; its physical impacts; and the approved quotas of the stack's pollutants. The
-- rows are of the year the demo is made, the application year a new application takes.

INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P2, P1, P3, P5, P6, P7, P8, P9, P10, P11, P14, P15, P16, P17)
  SELECT 'demo-ndt-1', '0000001002', '5020101', EXTRACT(YEAR FROM CURRENT_DATE), 77, '1', '1',
         'Производство неконцентрированной азотной кислоты под единым давлением 0,73 МПа',
         'Производство аммиака, минеральных удобрений и неорганических кислот', 'т',
         'Приказ Росстандарта от 12.12.2019 N 2911', 'Снижение выбросов оксидов азота', '2021', '2', 'ИТС2-А1',
         'ИТС2-В1', 'Приказ Росстандарта от 12.12.2019 N 2911 Производство неконцентрированной азотной кислоты под '
         || 'единым давлением 0,73 МПа', '120000', 'НДТ 5', 'ИТС 2-2019'
  FROM RDB$DATABASE;
INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P2, P1, P3, P5, P6, P7, P8, P9, P10, P14, P15, P16, P17)
  SELECT 'demo-ndt-2', '0000001002', '5020101', EXTRACT(YEAR FROM CURRENT_DATE), 77, '2', '2',
         'Каталитическая очистка хвостовых газов', 'Производство аммиака, минеральных удобрений и неорганических кислот',
         'т', 'Приказ Росстандарта от 12.12.2019 N 2911', 'Очистка газов от оксидов азота', '2023', '2', 'ИТС2-А2',
         'Приказ Росстандарта от 12.12.2019 N 2911 Каталитическая очистка хвостовых газов', '120000', 'НДТ 6',
         'ИТС 2-2019'
  FROM RDB$DATABASE;
INSERT INTO KERNDT (ID, ID1, NIZ, KOD) VALUES ('demo-ndt-link-1', 'demo-ndt-1', '1', 0);

INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P2, P14, P3, P4)
  SELECT 'demo-ndt-noise-1', '0000001002', '5020101', EXTRACT(YEAR FROM CURRENT_DATE), 80, '1', '1',
         'Компрессорная агрегата УКЛ', '2', 'Шум' FROM RDB$DATABASE;
INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P2, P14, P1, P8, P9)
  SELECT 'demo-ndt-noise-2', '0000001002', '5020101', EXTRACT(YEAR FROM CURRENT_DATE), 81, '1', '1',
         'Компрессорная агрегата УКЛ', 'Шум', 'дБА', '80' FROM RDB$DATABASE;

INSERT INTO PEK (ID, KODP, REG, YEAR_, NT, NUM, P1, P3, P4, P5, P7, P10, P12, P14, P15)
  SELECT 'demo-quota-1', '0000001002', '5020101', EXTRACT(YEAR FROM CURRENT_DATE), 8, '1', '1', 'Цех азотной кислоты',
         '1', 'Выхлопная труба агрегата УКЛ; высота 100 м; диаметр 3,2 м', 'Бензол', '0,01', '0.3', '0000001002', '0602'
  FROM RDB$DATABASE;
