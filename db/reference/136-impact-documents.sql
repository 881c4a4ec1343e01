-- The authority's classifiers the application's XML documents name: the federal districts and the
-- regions in them, the kinds of objects of negative impact, units of measure by their OKEI code,
-- the criteria of the first category and of the federal supervision level under their nodes of
-- the attribute tree, and the water pollutants by the suite's codes; the letter codes and full
-- names of the suite's units.

INSERT INTO NSI_FEDERAL_DSITRICT (ID, NAME, SHORT_NAME) VALUES (1, 'Центральный федеральный округ', 'ЦФО');
INSERT INTO NSI_FEDERAL_DSITRICT (ID, NAME, SHORT_NAME) VALUES (2, 'Северо-Западный федеральный округ', 'СЗФО');
INSERT INTO NSI_FEDERAL_DSITRICT (ID, NAME, SHORT_NAME) VALUES (3, 'Южный федеральный округ', 'ЮФО');
INSERT INTO NSI_FEDERAL_DSITRICT (ID, NAME, SHORT_NAME) VALUES (4, 'Приволжский федеральный округ', 'ПФО');

INSERT INTO NSI_REGIONS (ID, OKTMO, NAME, FEDERAL_DISTRICT_ID) VALUES (46, '46000000', 'Московская область', 1);
INSERT INTO NSI_REGIONS (ID, OKTMO, NAME, FEDERAL_DISTRICT_ID) VALUES (45, '45000000', 'г. Москва', 1);
INSERT INTO NSI_REGIONS (ID, OKTMO, NAME, FEDERAL_DISTRICT_ID) VALUES (40, '40000000', 'г. Санкт-Петербург', 2);
INSERT INTO NSI_REGIONS (ID, OKTMO, NAME, FEDERAL_DISTRICT_ID) VALUES (22, '22000000', 'Нижегородская область', 4);

INSERT INTO NSI_EMISSION_OBJECT_TYPES (ID, NAME) VALUES (1, 'Точечный');
INSERT INTO NSI_EMISSION_OBJECT_TYPES (ID, NAME) VALUES (2, 'Линейный');
INSERT INTO NSI_EMISSION_OBJECT_TYPES (ID, NAME) VALUES (3, 'Площадной');

INSERT INTO NSI_MEASURE_UNIT (ID, OKEI_CODE, NAME) VALUES (1, '006', 'Метр');
INSERT INTO NSI_MEASURE_UNIT (ID, OKEI_CODE, NAME) VALUES (2, '113', 'Кубический метр');
INSERT INTO NSI_MEASURE_UNIT (ID, OKEI_CODE, NAME) VALUES (3, '166', 'Килограмм');
INSERT INTO NSI_MEASURE_UNIT (ID, OKEI_CODE, NAME) VALUES (4, '168', 'Тонна (метрическая)');
INSERT INTO NSI_MEASURE_UNIT (ID, OKEI_CODE, NAME) VALUES (5, '796', 'Штука');

INSERT INTO NSI_CRITERIA_NVOS (ID, PID, NAME, TITLE, TAG)
  VALUES (101003, 1003, 'Производство аммиака, азотной кислоты и азотных удобрений',
          'Критерии отнесения объектов, оказывающих негативное воздействие на окружающую среду, к объектам I категории',
          '1.2.3');
INSERT INTO NSI_SUPERVISION_CRITERIA (ID, PID, NAME, TITLE, TAG)
  VALUES (103002, 3002, 'Объекты I категории, подлежащие федеральному государственному экологическому надзору',
          'Критерии определения объектов, подлежащих федеральному государственному экологическому надзору', '1');

INSERT INTO NSI_POLLUTANTS (ID, OURCODE, CODE, NAME) VALUES (1, '1', '0101', 'Взвешенные вещества');
INSERT INTO NSI_POLLUTANTS (ID, OURCODE, CODE, NAME) VALUES (23, '23', '0206', 'Нитрат-анион');
INSERT INTO NSI_POLLUTANTS (ID, OURCODE, CODE, NAME) VALUES (30, '30', '0203', 'Аммоний-ион');

UPDATE KLEIK SET ALFNAT = 'М', PNAME = 'Метр' WHERE KEI = 6;
UPDATE KLEIK SET ALFNAT = 'М3', PNAME = 'Кубический метр' WHERE KEI = 113;
UPDATE KLEIK SET ALFNAT = 'КГ', PNAME = 'Килограмм' WHERE KEI = 166;
UPDATE KLEIK SET ALFNAT = 'Т', PNAME = 'Тонна (метрическая)' WHERE KEI = 168;
UPDATE KLEIK SET ALFNAT = 'ШТ', PNAME = 'Штука' WHERE KEI = 796;

-- The classifier of the demo criterion of the first category.
UPDATE NU_ATTR_LIST SET KLNAME = 'NSI_CRITERIA_NVOS' WHERE ID = 1003 AND KLNAME IS NULL;
