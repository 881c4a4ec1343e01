-- The productions and products of the demo enterprise: its ammonia shop makes ammonia (main) and
-- ammonia water, its acid shop nitric acid and ammonium nitrate, each with its planned and actual
-- output of the current year and the two before it; the plant itself keeps its steam production.
-- The ammonia production's place in the object structure names its product codes.

INSERT INTO PRODREF (KODP, KP, NAME, GOD, PRIZ, SOOT, PROD)
  VALUES ('0000001001', '2015', 'Производство аммиака', 1978, 0, 1, 'Аммиак жидкий технический, аммиачная вода');
INSERT INTO PRODREF (KODP, KP, NAME, GOD, PRIZ, SOOT, PROD)
  VALUES ('0000001002', '2016', 'Производство азотной кислоты', 1982, 0, 0, 'Кислота азотная неконцентрированная');
INSERT INTO PRODREF (KODP, KP, NAME, GOD, PRIZ, SOOT, PROD)
  VALUES ('0000001002', '2017', 'Производство аммиачной селитры', 1990, 0, 0, 'Селитра аммиачная гранулированная');
INSERT INTO PRODREF (KODP, KP, NAME, GOD, PRIZ, SOOT, PROD)
  VALUES ('0000001', '3530', 'Производство пара и горячей воды', 1975, 1, 0, 'Пар для собственных нужд');

INSERT INTO SPRPPR (ID, KODP, OKP, KOD34, KODTNVED, GOST, NAMEGOST, KEI, PRMOSH, VES, PROSN)
  VALUES (906001, '0000001001', '214110', '20.15.10.110', '2814100000', 'ГОСТ 6221-90', 'Аммиак жидкий технический',
          168, 450000, 1, '1');
INSERT INTO SPRPPR (ID, KODP, OKP, KOD34, KODTNVED, GOST, NAMEGOST, KEI, PRMOSH, VES, PROSN)
  VALUES (906002, '0000001001', NULL, '20.15.10.120', '2814200000', 'ГОСТ 9-92', 'Аммиак водный технический',
          168, 20000, 1, '0');
INSERT INTO SPRPPR (ID, KODP, OKP, KOD34, KODTNVED, GOST, NAMEGOST, KEI, PRMOSH, VES, PROSN)
  VALUES (906003, '0000001002', '212110', '20.15.10.210', '2808000000', 'ГОСТ Р 53789-2010',
          'Кислота азотная неконцентрированная', 168, 380000, 1, '1');
INSERT INTO SPRPPR (ID, KODP, OKP, KOD34, KODTNVED, GOST, NAMEGOST, KEI, PRMOSH, VES, PROSN)
  VALUES (906004, '0000001002', '214310', '20.15.32.000', '3102300000', 'ГОСТ 2-2013', 'Селитра аммиачная',
          168, 500000, 1, '1');

INSERT INTO SPRPPRY (ID, ID1, YEAR_, PVRG, PLAN_, PSUMM, VRG, VIP, SUMM)
  SELECT 906000 + 10 * P.N + Y.N, P.ID, EXTRACT(YEAR FROM CURRENT_DATE) - Y.N, 340,
         P.PRMOSH * (0.90 - 0.02 * Y.N), P.PRMOSH * (0.90 - 0.02 * Y.N) * P.PRICE, 335 - Y.N,
         P.PRMOSH * (0.88 - 0.03 * Y.N), P.PRMOSH * (0.88 - 0.03 * Y.N) * P.PRICE
    FROM (SELECT 1 N, 906001 ID, 450000 PRMOSH, 21000 PRICE FROM RDB$DATABASE
          UNION ALL SELECT 2, 906002, 20000, 9000 FROM RDB$DATABASE
          UNION ALL SELECT 3, 906003, 380000, 12500 FROM RDB$DATABASE
          UNION ALL SELECT 4, 906004, 500000, 14000 FROM RDB$DATABASE) P
   CROSS JOIN (SELECT 0 N FROM RDB$DATABASE UNION ALL SELECT 1 FROM RDB$DATABASE
               UNION ALL SELECT 2 FROM RDB$DATABASE) Y;

INSERT INTO SPRSTRUC (ID, KODP, IDP, TYP, KOD, NAME) VALUES (906101, '0000001001', NULL, 2, '2015', 'Производство аммиака');
INSERT INTO SPRSTRUC (ID, KODP, IDP, TYP, KOD, NAME, OKPP, KOD34)
  VALUES (906102, '0000001001', 906101, 3, '01', 'Синтез аммиака', '214110', '20.15.10.110');
INSERT INTO SPRSTRUC (ID, KODP, IDP, TYP, KOD, NAME, OKPP, KOD34)
  VALUES (906103, '0000001001', 906101, 3, '02', 'Абсорбция аммиака', '211411', '20.11.11.110');
