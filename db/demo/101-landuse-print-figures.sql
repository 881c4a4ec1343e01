-- Figures of the demo enterprise the land-use prints show in full: the terms and the expected and
-- achieved effect of its land-improvement measures (last year's done, this year's planned), and the
-- forest quarter's felling, reforestation and protection of both years (table 6.3.2), and the
-- field's crop by its OKPD2 code and its watering from the river intake this year (table 4.6).

UPDATE ZEMUCHRECM SET SROKP = DATEADD(-1 YEAR TO CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-09-30' AS DATE)),
                      SROKF = DATEADD(-1 YEAR TO CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-10-15' AS DATE)),
                      EFFP = 'Снижение кислотности почвы до pH 6,0', EFFF = 'pH 5,8, гумус 2,1 %'
  WHERE ID = 908113;
UPDATE ZEMUCHRECM SET SROKP = CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-09-30' AS DATE),
                      EFFP = 'Задернение откосов, защита от эрозии'
  WHERE ID = 908115;

UPDATE ZEMUCHLSTEK SET VLES = 1.8, SLES = 6.5, VXVOY = 1.2, SXVOY = 4.3, VRUB = 1.5, SRUB = 5.2, VXRUB = 1.0, SXRUB = 3.6,
                       SZASH = 12, CZASH = 0.18, SAERO = 120, CAERO = 0.05
  WHERE ID IN (909031, 909032);

UPDATE ZEMUCHSXTEK SET KOD34 = '01.11.11', PLOSHPOL = 20000, NUMIPOL = 1, POLIVP = 1500 WHERE ID = 909012;
