-- Units of measure by their national codes.

INSERT INTO KLEIK (KEI, NAME, SNAME) VALUES (6, 'Метр', 'м');
INSERT INTO KLEIK (KEI, NAME, SNAME) VALUES (55, 'Квадратный метр', 'м2');
INSERT INTO KLEIK (KEI, NAME, SNAME) VALUES (112, 'Литр', 'л');
INSERT INTO KLEIK (KEI, NAME, SNAME) VALUES (113, 'Кубический метр', 'м3');
INSERT INTO KLEIK (KEI, NAME, SNAME) VALUES (163, 'Грамм', 'г');
INSERT INTO KLEIK (KEI, NAME, SNAME) VALUES (166, 'Килограмм', 'кг');
INSERT INTO KLEIK (KEI, NAME, SNAME) VALUES (168, 'Тонна', 'т');
INSERT INTO KLEIK (KEI, NAME, SNAME) VALUES (233, 'Гигакалория', 'Гкал');
INSERT INTO KLEIK (KEI, NAME, SNAME) VALUES (245, 'Киловатт-час', 'кВт.ч');
INSERT INTO KLEIK (KEI, NAME, SNAME) VALUES (796, 'Штука', 'шт');
