-- The sections of the document flow.
INSERT INTO DOCS_KINDS (ID, NAME) VALUES (1, 'Администрирование платы');
INSERT INTO DOCS_KINDS (ID, NAME) VALUES (2, 'Разрешение на выброс');
INSERT INTO DOCS_KINDS (ID, NAME) VALUES (3, 'Разрешение на сброс');
INSERT INTO DOCS_KINDS (ID, NAME) VALUES (4, 'Лимит на размещение отходов');
INSERT INTO DOCS_KINDS (ID, NAME) VALUES (5, 'Постановка на учет объектов ОНВ');
