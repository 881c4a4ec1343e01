-- The bookmark queries of the expertise register's sample templates: the case (EXPERT_MAINID), its
-- customer and commission, and the commission member of the document (ADDID).
INSERT INTO EXPERT_BOOKNARKS (ID, NAME, SELECT_TEXT) VALUES ('EXPERT_CASENAME', 'Наименование объекта ГЭЭ',
  'select NAME from EXPERT_OBJECT where ID = :EXPERT_MAINID');
INSERT INTO EXPERT_BOOKNARKS (ID, NAME, SELECT_TEXT) VALUES ('EXPERT_CASENMB', 'Номер дела',
  'select NMB from EXPERT_OBJECT where ID = :EXPERT_MAINID');
INSERT INTO EXPERT_BOOKNARKS (ID, NAME, SELECT_TEXT) VALUES ('EXPERT_CUSTOMER', 'Заказчик ГЭЭ',
  'select B.SNAZ from EXPERT_OBJECT O join B0002 B on B.KOD = O.KODP where O.ID = :EXPERT_MAINID');
INSERT INTO EXPERT_BOOKNARKS (ID, NAME, SELECT_TEXT) VALUES ('EXPERT_COMMISSION', 'Состав экспертной комиссии',
  'select FIO || coalesce('', '' || JOB_TITLE_COM, '''') from EXPERT_COM_CONSIST where IDM = :EXPERT_MAINID order by FIO');
INSERT INTO EXPERT_BOOKNARKS (ID, NAME, SELECT_TEXT) VALUES ('EXPERT_MEMBERFIO', 'Ф. И. О. члена комиссии',
  'select FIO from EXPERT_COM_CONSIST where cast(ID as varchar(20)) = :ADDID');
INSERT INTO EXPERT_BOOKNARKS (ID, NAME, SELECT_TEXT) VALUES ('EXPERT_MEMBERJOB', 'Должность члена комиссии',
  'select JOB_TITLE_COM from EXPERT_COM_CONSIST where cast(ID as varchar(20)) = :ADDID');
INSERT INTO EXPERT_BOOKNARKS (ID, NAME, SELECT_TEXT) VALUES ('EXPERT_TASKLIST', 'Задание члену комиссии',
  'select NAME || coalesce('' (до '' || PDATE || '')'', '''') from EXPERT_PERSONAL_TASKS where cast(IDM as varchar(20)) = :ADDID order by NAME');
