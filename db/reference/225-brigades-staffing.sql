-- The common types of the staffing calculation (KODP 0) with their numbers of controlled features
-- (Param1): room types (KL_ID 1), kinds of fire-hazardous works (2), kinds of control units of
-- fire-protection systems (3), territory types (4) and road surfaces (5, Param1 the travel speed of
-- the fire trucks, km/h).

INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (1, 1, '0', 'Производственные помещения категорий А и Б по взрывопожарной опасности', 40);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (1, 2, '0', 'Производственные помещения категорий В1 - В4 по пожарной опасности', 35);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (1, 3, '0', 'Производственные помещения категорий Г и Д', 25);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (1, 4, '0', 'Складские помещения', 30);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (1, 5, '0', 'Административные и бытовые помещения', 20);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (1, 6, '0', 'Наружные технологические установки', 30);

INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (2, 1, '0', 'Огневые работы', 15);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (2, 2, '0', 'Окрасочные работы', 10);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (2, 3, '0', 'Работы с применением легковоспламеняющихся жидкостей', 10);

INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (3, 1, '0', 'Помещение станции пожаротушения', 12);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (3, 2, '0', 'Помещение с приемно-контрольными приборами пожарной сигнализации', 8);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (3, 3, '0', 'Насосная станция противопожарного водоснабжения', 10);

INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (4, 1, '0', 'Территория предприятия с наружными установками', 40);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (4, 2, '0', 'Территория предприятия без наружных установок', 30);

INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (5, 1, '0', 'Асфальтобетонное покрытие', 40);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (5, 2, '0', 'Щебеночное или гравийное покрытие', 30);
INSERT INTO KL_OBJ_PAR (KL_ID, ID, KODP, NAME, PARAM1) VALUES (5, 3, '0', 'Грунтовая дорога', 20);
