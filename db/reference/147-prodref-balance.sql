-- What the material balance names besides the enterprise's own references: the operations with
-- waste (list 133; 1, 2 and 5 pass the waste on to a unit of the enterprise) and the fuels of the
-- energy kind boiler fuel.

INSERT INTO SPR01 (ID, VAL, NAME) VALUES (133, 1, 'Обработка');
INSERT INTO SPR01 (ID, VAL, NAME) VALUES (133, 2, 'Утилизация');
INSERT INTO SPR01 (ID, VAL, NAME) VALUES (133, 3, 'Размещение на объекте размещения отходов');
INSERT INTO SPR01 (ID, VAL, NAME) VALUES (133, 4, 'Передача другим организациям');
INSERT INTO SPR01 (ID, VAL, NAME) VALUES (133, 5, 'Обезвреживание');

INSERT INTO SPRTOPL (ID, NAME) VALUES (1, 'Газ природный');
INSERT INTO SPRTOPL (ID, NAME) VALUES (2, 'Мазут топочный');
INSERT INTO SPRTOPL (ID, NAME) VALUES (3, 'Уголь каменный');
INSERT INTO SPRTOPL (ID, NAME) VALUES (4, 'Дрова');
