-- Economic activities (OKVED 2) of the kinds the demo enterprises and their neighbours carry out.

INSERT INTO KLOKVED (KOD, NAME) VALUES ('20', 'Производство химических веществ и химических продуктов');
INSERT INTO KLOKVED (KOD, NAME) VALUES ('20.1', 'Производство основных химических веществ, удобрений и азотных соединений, пластмасс и синтетического каучука в первичных формах');
INSERT INTO KLOKVED (KOD, NAME) VALUES ('20.14', 'Производство прочих основных органических химических веществ');
INSERT INTO KLOKVED (KOD, NAME) VALUES ('20.15', 'Производство удобрений и азотных соединений');
INSERT INTO KLOKVED (KOD, NAME) VALUES ('35', 'Обеспечение электрической энергией, газом и паром; кондиционирование воздуха');
INSERT INTO KLOKVED (KOD, NAME) VALUES ('35.30', 'Производство, передача и распределение пара и горячей воды; кондиционирование воздуха');
INSERT INTO KLOKVED (KOD, NAME) VALUES ('36.00', 'Забор, очистка и распределение воды');
INSERT INTO KLOKVED (KOD, NAME) VALUES ('37.00', 'Сбор и обработка сточных вод');
INSERT INTO KLOKVED (KOD, NAME) VALUES ('38.11', 'Сбор неопасных отходов');
INSERT INTO KLOKVED (KOD, NAME) VALUES ('38.12', 'Сбор опасных отходов');
INSERT INTO KLOKVED (KOD, NAME) VALUES ('49.50', 'Деятельность трубопроводного транспорта');
