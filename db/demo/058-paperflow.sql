-- The demo enterprise's document flow: the regulated actions with their terms and colours, two
-- responsible persons, the statuses of materials and three cases of the current year (one in hand,
-- one overdue, one answered).
INSERT INTO DOCS_KLWORK (CODE, NAME, PERIOD, RED_LINE, COLOR_VAL) VALUES (1, 'Рассмотрение заявления', 30, 5, '|15138815|');
INSERT INTO DOCS_KLWORK (CODE, NAME, PERIOD, RED_LINE, COLOR_VAL) VALUES (2, 'Проверка расчета', 10, 2, '8388608||');
INSERT INTO DOCS_KLWORK (CODE, NAME, PERIOD, RED_LINE, COLOR_VAL) VALUES (3, 'Подготовка ответа', 15, 3, '');
INSERT INTO DOCS_KLWORK (CODE, NAME) VALUES (99, 'Отказано');
INSERT INTO DOCS_PERSON (CODE, NAME) VALUES ('1', 'Соколова Ирина Петровна');
INSERT INTO DOCS_PERSON (CODE, NAME) VALUES ('2', 'Макаров Олег Викторович');
INSERT INTO DOCS_ACTIONS (ID, NAME) VALUES (1, 'На рассмотрении');
INSERT INTO DOCS_ACTIONS (ID, NAME) VALUES (2, 'Исполнено');

INSERT INTO DOCS_MAIN (ID, NMB, NAME, KODP, REG, DOCK_KIND, ZNUM, ZDATE, INNMB, BDATE, JOB_CODE, PERSON_CODE)
  VALUES (940101, '1', 'Разрешение на выброс', '0000001', '50', 2, '12', DATEADD(DAY, -12, CURRENT_DATE), '101',
          DATEADD(DAY, -10, CURRENT_DATE), 1, '1');
INSERT INTO DOCS_MAIN (ID, NMB, NAME, KODP, REG, DOCK_KIND, ZNUM, ZDATE, INNMB, BDATE, JOB_CODE, PERSON_CODE)
  VALUES (940102, '2', 'Расчет платы', '0000001', '50', 1, '15', DATEADD(DAY, -20, CURRENT_DATE), '117',
          DATEADD(DAY, -18, CURRENT_DATE), 2, '2');
INSERT INTO DOCS_MAIN (ID, NMB, NAME, KODP, REG, DOCK_KIND, ZNUM, ZDATE, INNMB, BDATE, JOB_CODE, PERSON_CODE, OUTNMB, EDATE)
  VALUES (940103, '3', 'Лимит на размещение отходов', '0000001', '50', 4, '21', DATEADD(DAY, -40, CURRENT_DATE), '130',
          DATEADD(DAY, -38, CURRENT_DATE), 3, '1', '55', DATEADD(DAY, -25, CURRENT_DATE));
