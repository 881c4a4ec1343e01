-- The attribute tree of the state-registration application and the classifiers its pages pick
-- from (a working subset: the categories' and supervision's criteria, seas, bases of the update,
-- kinds of monitoring, products).

INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (6, NULL, 'Микропредприятие');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (7, NULL, 'Малое предприятие');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (8, NULL, 'Среднее предприятие');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (12, NULL, 'Крупное предприятие');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (9, NULL, 'Региональный государственный надзор');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (10, NULL, 'Федеральный государственный надзор');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (14, NULL, 'Объект I категории');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (15, NULL, 'Объект II категории');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (16, NULL, 'Объект III категории');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (17, NULL, 'Объект IV категории');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (61, NULL, 'Иностранное физическое лицо');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (62, NULL, 'Обособленное подразделение');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (63, NULL, 'Производитель товаров');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (64, NULL, 'Импортер товаров');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (65, NULL, 'Водный объект в черте населенных мест');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (66, NULL, 'Применение оборотного водоснабжения');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (67, NULL, 'Признак судна');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (68, NULL, 'Точечный объект');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (69, NULL, 'Линейный объект');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (70, NULL, 'Площадной объект');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (71, NULL, 'Высшая рыбохозяйственная категория');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (72, NULL, 'Первая рыбохозяйственная категория');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (73, NULL, 'Вторая рыбохозяйственная категория');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (74, NULL, 'Секретный объект');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (75, NULL, 'Объект в населенном пункте');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (76, NULL, 'Объект использует питьевую воду');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (2001, NULL, 'Действующий');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (2002, NULL, 'Недействующий');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (2003, NULL, 'Строящийся');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (2004, NULL, 'Законсервированный');
-- Criteria of the categories: a kind of activity, its branch and the criterion itself.
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (1001, 14, 'Осуществление хозяйственной деятельности по производству химических веществ');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (1002, 1001, 'Производство неорганических химических веществ');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (1003, 1002, 'Производство аммиака, азотной кислоты и азотных удобрений');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (1011, 15, 'Наличие стационарных источников выбросов');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (1012, 1011, 'Выбросы веществ I и II классов опасности');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (1021, 16, 'Наличие стационарных источников выбросов без веществ I и II классов опасности');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (1031, 17, 'Выбросы менее 10 тонн в год');
-- Criteria of the federal supervision level.
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (3001, 10, 'Объекты I категории');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (3002, 3001, 'Объекты I категории, подлежащие федеральному надзору');
INSERT INTO NU_ATTR_LIST (ID, PARID, NAME) VALUES (3011, 10, 'Объекты на континентальном шельфе');

INSERT INTO ATTR_ONV (ID, PARID, NAME) SELECT ID, PARID, NAME FROM NU_ATTR_LIST WHERE ID BETWEEN 14 AND 17 OR ID BETWEEN 1000 AND 1999;
INSERT INTO NU_UR (ID, PARID, NAME) SELECT ID, PARID, NAME FROM NU_ATTR_LIST WHERE ID = 10 OR ID BETWEEN 3000 AND 3999;

INSERT INTO SPR02_SEA (KOD, ID, NAME) VALUES ('1', 34, 'Баренцево море');
INSERT INTO SPR02_SEA (KOD, ID, NAME) VALUES ('2', 34, 'Белое море');
INSERT INTO SPR02_SEA (KOD, ID, NAME) VALUES ('3', 34, 'Балтийское море');
INSERT INTO SPR02_SEA (KOD, ID, NAME) VALUES ('4', 34, 'Черное море');
INSERT INTO SPR02_SEA (KOD, ID, NAME) VALUES ('5', 34, 'Каспийское море');

INSERT INTO NSI_BASIS_FOR_NVOS_CHANGE (ID, NAME) VALUES (1, 'Изменение сведений о юридическом лице');
INSERT INTO NSI_BASIS_FOR_NVOS_CHANGE (ID, NAME) VALUES (2, 'Изменение места нахождения объекта');
INSERT INTO NSI_BASIS_FOR_NVOS_CHANGE (ID, NAME) VALUES (3, 'Изменение характеристик технологических процессов');
INSERT INTO NSI_BASIS_FOR_NVOS_CHANGE (ID, NAME) VALUES (101, 'Ликвидация юридического лица');
INSERT INTO NSI_BASIS_FOR_NVOS_CHANGE (ID, NAME) VALUES (102, 'Прекращение эксплуатации объекта');

INSERT INTO NSI_ORO_MONITIRING (ID, NAME) VALUES (1, 'Мониторинг атмосферного воздуха');
INSERT INTO NSI_ORO_MONITIRING (ID, NAME) VALUES (2, 'Мониторинг водных объектов');
INSERT INTO NSI_ORO_MONITIRING (ID, NAME) VALUES (3, 'Мониторинг почв');

INSERT INTO KLOK034 (KOD, NAME) VALUES ('20.15.10', 'Кислота азотная; кислоты сульфоазотные; аммиак');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('20.15.31', 'Мочевина');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('20.13.24', 'Кислота серная; олеум');
