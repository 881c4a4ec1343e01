-- The classifiers that the 2-TP (waste) entry form decodes a waste code with, the regulator's
-- departments, and the installation's regulator code (CONST 845, set in the form).

INSERT INTO KLASO4 (KAS, NAME) VALUES (10, 'Твердые');
INSERT INTO KLASO4 (KAS, NAME) VALUES (20, 'Кусковая форма');
INSERT INTO KLASO4 (KAS, NAME) VALUES (30, 'Жидкие');
INSERT INTO KLASO4 (KAS, NAME) VALUES (31, 'Жидкое в жидком (эмульсия)');
INSERT INTO KLASO4 (KAS, NAME) VALUES (39, 'Прочие жидкие');
INSERT INTO KLASO4 (KAS, NAME) VALUES (52, 'Изделие из одного материала');
INSERT INTO KLASO4 (KAS, NAME) VALUES (60, 'Изделия из волокон');
INSERT INTO KLASO4 (KAS, NAME) VALUES (70, 'Смесь твердых материалов (включая волокна) и изделий');
INSERT INTO KLASO4 (KAS, NAME) VALUES (72, 'Смесь твердых материалов (включая волокна)');

INSERT INTO KLASO3 (KAS, NAME) VALUES (1, 'Твердый');
INSERT INTO KLASO3 (KAS, NAME) VALUES (2, 'Жидкий');
INSERT INTO KLASO3 (KAS, NAME) VALUES (3, 'Пастообразный');
INSERT INTO KLASO3 (KAS, NAME) VALUES (4, 'Шлам');

INSERT INTO KLOSO2 (KSO, NAME) VALUES (1, 'Токсичность');
INSERT INTO KLOSO2 (KSO, NAME) VALUES (2, 'Пожароопасность');
INSERT INTO KLOSO2 (KSO, NAME) VALUES (3, 'Взрывоопасность');
INSERT INTO KLOSO2 (KSO, NAME) VALUES (4, 'Высокая реакционная способность');

INSERT INTO KLOSO (KSO, NAME) VALUES (1, 'Токсичные');
INSERT INTO KLOSO (KSO, NAME) VALUES (2, 'Пожароопасные');
INSERT INTO KLOSO (KSO, NAME) VALUES (3, 'Взрывоопасные');

INSERT INTO KLRPN (ID, RPN_CODE, SNAME) VALUES (1, '050', 'Управление по надзору в сфере природопользования по Московской области');
INSERT INTO KLRPN (ID, RPN_CODE, SNAME) VALUES (2, '077', 'Управление по надзору в сфере природопользования по г. Москве');

INSERT INTO CONST (ID, TEXT) VALUES (845, '050');
