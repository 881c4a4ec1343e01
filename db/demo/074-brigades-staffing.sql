-- A fire-protection staffing calculation of the demo enterprise: the ammonia plant's two storeys
-- with their rooms, two hot works a shift, the daily schedule and a water attack on a circular fire.
-- The derived values are filled when the calculation is first opened.

INSERT INTO FDEPO_LIST (ID, KODP, NUM, AUTOR, REM, M_SZAS, S_ZAS, M_S_NONCHK, TER_TYPE, PATH_TYPE, WORK_MODE, FIRE_SHEMA,
  S_PRED, S_NONCHK_TERR, T_M, S_1, S_2, Q_TER, P_TER, V_MINT, K_DOK, T_CMK, T_RAB, T_OTD, K_REZ, L, NU_CL, T_OB, T_C, T_CB,
  T_P, NU_LV, K_REZO, N_CM0, N_CT, N_OD)
  VALUES (1832000, '0000001', '1', 'Отдел промышленной безопасности', 'Численность пожарной охраны промплощадки', 0, 1000, 1,
  1, 1, 1, 0, 5000, 200, 0.02, 2, 20, 40, 1, 34, 1.15, 480, 24, 72, 1.1, 5, 40, 2, 1, 1, 2, 1, 1.1, 4, 3, 2);
INSERT INTO FDEPO_BUILD (ID, ID1, NUM, NAME, SQ_P) VALUES (1832010, 1832000, '1', 'Цех синтеза аммиака', 1000);
INSERT INTO FDEPO_FLOOR (ID, ID1, NUM) VALUES (1832011, 1832010, 1);
INSERT INTO FDEPO_FLOOR (ID, ID1, NUM) VALUES (1832012, 1832010, 2);
INSERT INTO FDEPO_ROOM (ID, ID1, NUM, NAME, SQ, CHK, TYP, CPZ) VALUES (1832021, 1832011, '101', 'Компрессорная', 600, 1, 1, 3);
INSERT INTO FDEPO_ROOM (ID, ID1, NUM, NAME, SQ, CHK, TYP, CPZ) VALUES (1832022, 1832011, '102', 'Склад катализатора', 300, 1, 4, NULL);
INSERT INTO FDEPO_ROOM (ID, ID1, NUM, NAME, SQ, CHK, TYP, CPZ) VALUES (1832023, 1832011, '103', 'Венткамера', 100, 0, 3, NULL);
INSERT INTO FDEPO_ROOM (ID, ID1, NUM, NAME, SQ, CHK, TYP, CPZ) VALUES (1832024, 1832012, '201', 'Операторная', 500, 1, 5, 2);
INSERT INTO FDEPO_WORK (ID, ID1, TYP, NAME) VALUES (1832031, 1832000, 1, 'Сварка трубопроводов');
INSERT INTO FDEPO_WORK (ID, ID1, TYP, NAME) VALUES (1832032, 1832000, 2, 'Окраска металлоконструкций');
INSERT INTO FDEPO_OV (ID, ID1, N, TYP_OV, KLASS_POJ, J_TP, Q_Z, Q_CT, K1, Q_P) VALUES (1832041, 1832000, 1, 0, 0, 0.1, 10, 7, 2, 40);
-- Checks once a shift for every room type and control unit kind, twice for every kind of works.
INSERT INTO FDEPO_ROOM_TYPE (ID1, PARAM, TYP, Q, P) SELECT 1832000, KL_ID, ID, PARAM1, IIF(KL_ID = 2, 2, 1) FROM KL_OBJ_PAR WHERE KL_ID BETWEEN 1 AND 3 AND KODP = '0';
