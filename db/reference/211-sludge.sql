-- The kinds of transport of the waste movement records (code "1" needs no transport organisation).
INSERT INTO KLT (KTO, NAME) VALUES ('1', 'Собственный транспорт');
INSERT INTO KLT (KTO, NAME) VALUES ('2', 'Автомобильный транспорт сторонней организации');
INSERT INTO KLT (KTO, NAME) VALUES ('3', 'Железнодорожный транспорт');
INSERT INTO KLT (KTO, NAME) VALUES ('4', 'Трубопроводный транспорт');
