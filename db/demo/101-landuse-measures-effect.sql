-- The terms and the expected and achieved effect of the demo enterprise's land-improvement measures,
-- which the measures report prints beside their areas and costs: last year's done, this year's planned.

UPDATE ZEMUCHRECM SET SROKP = DATEADD(-1 YEAR TO CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-09-30' AS DATE)),
                      SROKF = DATEADD(-1 YEAR TO CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-10-15' AS DATE)),
                      EFFP = 'Снижение кислотности почвы до pH 6,0', EFFF = 'pH 5,8, гумус 2,1 %'
  WHERE ID = 908113;
UPDATE ZEMUCHRECM SET SROKP = CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-09-30' AS DATE),
                      EFFP = 'Задернение откосов, защита от эрозии'
  WHERE ID = 908115;
