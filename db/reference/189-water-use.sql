-- The kinds of water use the water-use records are coded by, and the units of the indicators of a
-- bath's composition.

INSERT INTO KLWW (KWI, NAME) VALUES ('1', 'Производственные нужды');
INSERT INTO KLWW (KWI, NAME) VALUES ('2', 'Хозяйственно-питьевые нужды');
INSERT INTO KLWW (KWI, NAME) VALUES ('3', 'Охлаждение оборудования');
INSERT INTO KLWW (KWI, NAME) VALUES ('4', 'Промывка деталей');
INSERT INTO KLWW (KWI, NAME) VALUES ('5', 'Подпитка оборотных систем');
INSERT INTO KLWW (KWI, NAME) VALUES ('6', 'Полив и мойка территории');
INSERT INTO KLWW (KWI, NAME) VALUES ('7', 'Вода в продукции');
INSERT INTO KLWW (KWI, NAME) VALUES ('8', 'Передача другим организациям');

INSERT INTO KLEDI (KEDI, NAME) VALUES ('1', 'мг/л');
INSERT INTO KLEDI (KEDI, NAME) VALUES ('2', 'г/л');
INSERT INTO KLEDI (KEDI, NAME) VALUES ('3', 'г/м2');
INSERT INTO KLEDI (KEDI, NAME) VALUES ('4', 'pH');
INSERT INTO KLEDI (KEDI, NAME) VALUES ('5', '°C');
