-- Soil types and subtypes of the farm plots, and the crops the farm window's pickers offer by OKP
-- (group 97) and by OKPD (section A).

INSERT INTO ZEMKLPOCHV (KOD, NAME) VALUES ('1', 'Дерново-подзолистая');
INSERT INTO ZEMKLPOCHV (KOD, NAME) VALUES ('2', 'Серая лесная');
INSERT INTO ZEMKLPOCHV (KOD, NAME) VALUES ('3', 'Чернозем типичный');
INSERT INTO ZEMKLPOCHV (KOD, NAME) VALUES ('4', 'Чернозем выщелоченный');
INSERT INTO ZEMKLPOCHV (KOD, NAME) VALUES ('5', 'Аллювиальная луговая');

INSERT INTO OKP (KOD, NAME) VALUES ('971100', 'Пшеница');
INSERT INTO OKP (KOD, NAME) VALUES ('971300', 'Ячмень');
INSERT INTO OKP (KOD, NAME) VALUES ('972100', 'Картофель');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('01.11.11', 'Пшеница твердая');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('01.11.31', 'Ячмень');
INSERT INTO KLOK034 (KOD, NAME) VALUES ('01.13.51', 'Картофель');
