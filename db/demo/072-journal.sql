-- The event journal of the demo enterprise: the action codes and task names, and a few rows of the
-- current month written by the modules.
INSERT INTO ZARODAD_ACTIONS (ID, NAME) VALUES (0, 'Изменение');
INSERT INTO ZARODAD_ACTIONS (ID, NAME) VALUES (1, 'Удаление');
INSERT INTO ZARODAD_ACTIONS (ID, NAME) VALUES (5, 'Выгрузка');
INSERT INTO ZARODAD_TASKS (ID, NAME) VALUES ('5002', 'Плата за негативное воздействие');
INSERT INTO RIZOZUR_UVURE (ID, PDATE, PTIME, PUSER, PCOMPUTER, NOTE, TASK, TABLE_NAME, WID, APPTYPE, ACTION_TYPE, KODP, SNAZ)
  VALUES (972001, CURRENT_DATE, '09:15:00', 'engineer', 'ECO-01', 'Изменен расчет платы', '5002', 'FEE_CALC', '1', 1, 0,
          '0000001', 'АО "Демохимзавод"');
INSERT INTO RIZOZUR_UVURE (ID, PDATE, PTIME, PUSER, PCOMPUTER, NOTE, TASK, TABLE_NAME, WID, APPTYPE, ACTION_TYPE, KODP, SNAZ)
  VALUES (972002, CURRENT_DATE, '10:40:00', 'inspector', 'ECO-02', 'Удален документ', '2001', 'DOCS_MAIN', '940104', 2, 1,
          '0000001', 'АО "Демохимзавод"');
