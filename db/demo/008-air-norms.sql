-- The default texts of the volume of permissible emissions, which every enterprise's introduction
-- (ID 14), short characteristic of its technology (ID 4) and list of literature (ID 15) start from.

INSERT INTO TEXT (YEAR_, KODP, ID, REG, TEXT) VALUES (0, '99999999', 14, '',
  'Проект нормативов предельно допустимых выбросов загрязняющих веществ в атмосферу разработан на основании '
  || 'инвентаризации источников выбросов предприятия и расчетов рассеивания загрязняющих веществ в атмосфере.');
INSERT INTO TEXT (YEAR_, KODP, ID, REG, TEXT) VALUES (0, '99999999', 4, '',
  'Краткая характеристика технологии производства и технологического оборудования.');
INSERT INTO TEXT (YEAR_, KODP, ID, REG, TEXT) VALUES (0, '99999999', 15, '',
  '1. Методика расчета концентраций в атмосферном воздухе вредных веществ, содержащихся в выбросах предприятий.');

-- The permissible-emission project was made last year, so its norms run from the demo's years on.
UPDATE B0002 SET GODRASPDV = CAST(EXTRACT(YEAR FROM CURRENT_DATE) - 1 AS VARCHAR(4))
  WHERE KOD = '0000001' AND GODRASPDV IS NULL;
