-- The expertise register's own classifiers: kinds of object, types and stages of project, wordings
-- of the establishing part of the conclusion and statuses of the submitted materials.
INSERT INTO EXPERT_OBJECT_TYPE (ID, NAME) VALUES (1, 'Объект промышленного назначения');
INSERT INTO EXPERT_OBJECT_TYPE (ID, NAME) VALUES (2, 'Объект транспортной инфраструктуры');
INSERT INTO EXPERT_OBJECT_TYPE (ID, NAME) VALUES (3, 'Объект размещения отходов');
INSERT INTO EXPERT_OBJECT_TYPE (ID, NAME) VALUES (4, 'Объект жилищно-гражданского назначения');

INSERT INTO EXPERT_PROJECT_TYPE (ID, NAME) VALUES (1, 'Новое строительство');
INSERT INTO EXPERT_PROJECT_TYPE (ID, NAME) VALUES (2, 'Реконструкция');
INSERT INTO EXPERT_PROJECT_TYPE (ID, NAME) VALUES (3, 'Техническое перевооружение');
INSERT INTO EXPERT_PROJECT_TYPE (ID, NAME) VALUES (4, 'Ликвидация объекта');

INSERT INTO EXPERT_PROJECT_STAGE (ID, NAME) VALUES (1, 'Обоснование инвестиций');
INSERT INTO EXPERT_PROJECT_STAGE (ID, NAME) VALUES (2, 'Проект');
INSERT INTO EXPERT_PROJECT_STAGE (ID, NAME) VALUES (3, 'Рабочий проект');
INSERT INTO EXPERT_PROJECT_STAGE (ID, NAME) VALUES (4, 'Рабочая документация');

INSERT INTO EXPERT_WORDING (ID, NAME)
  VALUES (1, 'Представленные материалы соответствуют экологическим требованиям, установленным законодательством');
INSERT INTO EXPERT_WORDING (ID, NAME)
  VALUES (2, 'Представленные материалы не соответствуют экологическим требованиям, установленным законодательством');
INSERT INTO EXPERT_WORDING (ID, NAME)
  VALUES (3, 'Реализация намечаемой деятельности допустима при выполнении условий заключения');

INSERT INTO EXPERT_MATERIAL_STATUS (ID, NAME) VALUES (1, 'Оригинал');
INSERT INTO EXPERT_MATERIAL_STATUS (ID, NAME) VALUES (2, 'Копия');
INSERT INTO EXPERT_MATERIAL_STATUS (ID, NAME) VALUES (3, 'Электронный документ');
