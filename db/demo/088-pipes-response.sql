-- Two oil-spill response calculations on the oil pipeline's first section. The polluted area of
-- 10 m3 on a hard surface: 150 · 10 m2, the radius √(1500 / π) and the bund 2π times it. The
-- sufficiency of the response forces with the machines preloaded and loaded together: travel 50 km
-- at 50 km/h, unloading the longest 0,5 · 8 / 2 h, relocation 3 h, localisation 0,3 + 0,5 + 0,5 + 3 + 1
-- h; a trapezoid bund of 1,5 m by 1 and 3 m around 200 m dug at 200 m3/h in 3 h by one machine.
INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, COUNT_NMB, PLACE, NOTE, ADD_ID, KIND)
  VALUES ('3002005', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-04-02' AS DATE), 5, 'участок 1',
          'Площадь загрязнения при разливе на площадке задвижек', '3009011', 1064);
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, IDT, KATM, Q0, QE1, QE2, G1_1)
  VALUES ('3002015', '3002005', 1064, '3009011', 0, 10, 1500, 21.850968611841584, 137.29368492956536);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, EINAME, COLOR, VAL) VALUES ('3002005', 1, 'Площадь разлива', 'м2', 255, '1500,000000');
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, EINAME, COLOR, VAL) VALUES ('3002005', 2, 'Радиус разлива', 'м', 255, '21,850969');

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, COUNT_NMB, PLACE, NOTE, ADD_ID, KIND)
  VALUES ('3002006', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-04-02' AS DATE), 6, 'участок 1',
          'Достаточность сил и средств аварийно-спасательного формирования', '3009011', 1069);
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, IDT, CL01, CL02, CL03, ANGLE_DELTA, K3, K4, WIND_DEGREE, K1, K2, DT, Z1, HISP,
                         METEO_PMM, WIND_SPEED, H, D, T, SF, N, X, K8, V, MAP_STEP, KATM)
  VALUES ('3002016', '3002006', 1069, '3009011', 1, 1, 1, 0.3, 0.5, 0.5, 1, 50, 50, 1, 0, 2,
          3, 5.3, 1.5, 1, 3, 3, 200, 600, 200, 3, 2.7, 1);
INSERT INTO HELDRA_ADDONS (ID, IDM, NAME, VAR1, VAR2) VALUES ('3002161', '3002006', 'Экскаватор ЭО-2621', 6, 3);
INSERT INTO HELDRA_ADDONS (ID, IDM, NAME, VAR1, VAR2) VALUES ('3002162', '3002006', 'Бульдозер ДЗ-42', 8, 2);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, EINAME, COLOR, VAL)
  VALUES ('3002006', 1, 'Время локализации (Тлн) разлива нефти и нефтепродуктов', 'ч', 255, '5,30');
