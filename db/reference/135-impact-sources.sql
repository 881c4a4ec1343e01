-- The classifiers of the application's sources, outlets and disposal-object pages (a working
-- subset): kinds of permitting documents, purposes and kinds of water use with their names,
-- operation states of disposal objects, and water pollutants with their hazard classes (those of 065 given theirs).

INSERT INTO NSI_PERMITTING_DOC_TYPES (ID, NAME) VALUES (1, 'Разрешение на выброс вредных (загрязняющих) веществ в атмосферный воздух');
INSERT INTO NSI_PERMITTING_DOC_TYPES (ID, NAME) VALUES (2, 'Разрешение на сброс веществ и микроорганизмов в водные объекты');
INSERT INTO NSI_PERMITTING_DOC_TYPES (ID, NAME) VALUES (3, 'Документ об утверждении нормативов образования отходов и лимитов на их размещение');
INSERT INTO NSI_PERMITTING_DOC_TYPES (ID, NAME) VALUES (4, 'Комплексное экологическое разрешение');

INSERT INTO NSI_WATER_USE_PURPOSES (ID, NAME) VALUES (1, 'Сброс сточных вод');
INSERT INTO NSI_WATER_USE_PURPOSES (ID, NAME) VALUES (2, 'Сброс дренажных вод');
INSERT INTO NSI_WATER_USE_KINDS (ID, NAME) VALUES (11, 'Совместное водопользование');
INSERT INTO NSI_WATER_USE_KINDS (ID, NAME) VALUES (12, 'Обособленное водопользование');
INSERT INTO NSI_WASTE_PURPOSE (ID, NAME) VALUES (1, 'Сброс сточных вод');
INSERT INTO NSI_WASTE_PURPOSE (ID, NAME) VALUES (2, 'Сброс дренажных вод');
INSERT INTO NSI_WASTE_PURPOSE (ID, NAME) VALUES (11, 'Совместное водопользование');
INSERT INTO NSI_WASTE_PURPOSE (ID, NAME) VALUES (12, 'Обособленное водопользование');

INSERT INTO KLOS (KOS, NAME) VALUES (1, 'Эксплуатируется');
INSERT INTO KLOS (KOS, NAME) VALUES (2, 'Законсервирован');
INSERT INTO KLOS (KOS, NAME) VALUES (3, 'Выведен из эксплуатации');

UPDATE KLZW SET RKLOH = '4', RKLOR = '3' WHERE KZW = '1';
INSERT INTO KLZW (KZW, NAME, RKLOH, RKLOR) VALUES ('23', 'Нитрат-анион', '3', '4');
INSERT INTO KLZW (KZW, NAME, RKLOH, RKLOR) VALUES ('30', 'Аммоний-ион', '4', '4');
