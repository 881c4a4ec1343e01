-- The workbook formats of payers' fee calculations: the default description (IDM 0) that new
-- formats are filled from, the shipped formats 1 (digit boxes of the printed form) and 2 (one cell a
-- value), and the layout of the accrual list's loader 100, whose main row (ID 0) keeps the first
-- sheet row in COL and whose rules keep the sheet column in "ROW".
INSERT INTO PAYMENT_XLS_FORMATS (ID, NAME) VALUES (0, 'Описание формата по умолчанию');
INSERT INTO PAYMENT_XLS_FORMATS (ID, NAME) VALUES (1, 'Расчет платы (бланк с ячейками для цифр)');
INSERT INTO PAYMENT_XLS_FORMATS (ID, NAME) VALUES (2, 'Расчет платы (значения в отдельных ячейках)');
INSERT INTO PAYMENT_XLS_FORMATS (ID, NAME) VALUES (100, 'Пакетное начисление платы из Excel');

-- the default description: the printed form with digit boxes
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (1, 0, 1, 1, 1, 1, 0, 0, 'РАСЧЕТ ПЛАТЫ ЗА НЕГАТИВНОЕ ВОЗДЕЙСТВИЕ', 'Заголовок расчета', NULL);
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (2, 0, 1, 1, 12, 1, 0, 0, 'Расчет суммы платежа', 'Заголовок раздела расчета', NULL);
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (3, 0, 3, 1, 3, 2, 0, 0, NULL, 'Наименование природопользователя', 'SNAZ');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (4, 0, 3, 1, 4, 2, 0, 0, NULL, 'Адрес природопользователя', 'ADRI');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (5, 0, 3, 1, 5, 2, 2, 12, NULL, 'ИНН (12 ячеек)', 'INN');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (6, 0, 3, 1, 6, 2, 2, 9, NULL, 'КПП (9 ячеек)', 'KPP');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (7, 0, 2, 1, 7, 2, 0, 0, NULL, 'Квартал', 'PQ');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (8, 0, 2, 1, 7, 6, 1, 2, NULL, 'Год (две последние цифры)', 'YEAR_');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (9, 0, 4, 1, 13, 3, 1, 20, NULL, '010 КБК (20 ячеек)', 'KBK');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (10, 0, 4, 1, 14, 3, 0, 0, NULL, '020 Код по ОКАТО/ОКТМО', 'OKATO');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (11, 0, 4, 1, 15, 3, 0, 0, NULL, '030 Сумма без учета льгот и зачетов', 'AMOUNT_FULL');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (12, 0, 4, 1, 16, 3, 0, 0, NULL, '031 Выбросы стационарных объектов в пределах ПДВ', 'AN4');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (13, 0, 4, 1, 17, 3, 0, 0, NULL, '032 Выбросы стационарных объектов в пределах ВСВ', 'AL1');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (14, 0, 4, 1, 18, 3, 0, 0, NULL, '033 Сверхлимитные выбросы стационарных объектов', 'AS4');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (15, 0, 4, 1, 19, 3, 0, 0, NULL, '034 Выбросы передвижных объектов', 'AN5');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (16, 0, 4, 1, 20, 3, 0, 0, NULL, '035 Сбросы в пределах ПДС', 'AN2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (17, 0, 4, 1, 21, 3, 0, 0, NULL, '036 Сбросы в пределах ВСС', 'AL2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (18, 0, 4, 1, 22, 3, 0, 0, NULL, '037 Сверхлимитные сбросы', 'AS2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (19, 0, 4, 1, 23, 3, 0, 0, NULL, '038 Размещение отходов в пределах лимитов', 'AL3');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (20, 0, 4, 1, 24, 3, 0, 0, NULL, '039 Сверхлимитное размещение отходов', 'AS3');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (21, 0, 4, 1, 25, 3, 0, 0, NULL, '040 Природоохранные мероприятия к зачету', 'SUMMLG3');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (22, 0, 4, 1, 26, 3, 0, 0, NULL, '050 Льготы организациям социальной сферы', 'SUMMLG1');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (23, 0, 4, 1, 27, 3, 0, 0, NULL, '060 Льготы организациям, отводящим сточные воды в канализацию', 'SUMMLG2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (24, 0, 4, 1, 28, 3, 0, 0, NULL, '070 Сумма к уплате в бюджет', 'AMOUNT');

-- format 1: the same form as shipped
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (1, 1, 1, 1, 1, 1, 0, 0, 'РАСЧЕТ ПЛАТЫ ЗА НЕГАТИВНОЕ ВОЗДЕЙСТВИЕ', 'Заголовок расчета', NULL);
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (2, 1, 1, 1, 12, 1, 0, 0, 'Расчет суммы платежа', 'Заголовок раздела расчета', NULL);
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (3, 1, 3, 1, 3, 2, 0, 0, NULL, 'Наименование природопользователя', 'SNAZ');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (4, 1, 3, 1, 4, 2, 0, 0, NULL, 'Адрес природопользователя', 'ADRI');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (5, 1, 3, 1, 5, 2, 2, 12, NULL, 'ИНН (12 ячеек)', 'INN');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (6, 1, 3, 1, 6, 2, 2, 9, NULL, 'КПП (9 ячеек)', 'KPP');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (7, 1, 2, 1, 7, 2, 0, 0, NULL, 'Квартал', 'PQ');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (8, 1, 2, 1, 7, 6, 1, 2, NULL, 'Год (две последние цифры)', 'YEAR_');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (9, 1, 4, 1, 13, 3, 1, 20, NULL, '010 КБК (20 ячеек)', 'KBK');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (10, 1, 4, 1, 14, 3, 0, 0, NULL, '020 Код по ОКАТО/ОКТМО', 'OKATO');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (11, 1, 4, 1, 15, 3, 0, 0, NULL, '030 Сумма без учета льгот и зачетов', 'AMOUNT_FULL');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (12, 1, 4, 1, 16, 3, 0, 0, NULL, '031 Выбросы стационарных объектов в пределах ПДВ', 'AN4');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (13, 1, 4, 1, 17, 3, 0, 0, NULL, '032 Выбросы стационарных объектов в пределах ВСВ', 'AL1');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (14, 1, 4, 1, 18, 3, 0, 0, NULL, '033 Сверхлимитные выбросы стационарных объектов', 'AS4');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (15, 1, 4, 1, 19, 3, 0, 0, NULL, '034 Выбросы передвижных объектов', 'AN5');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (16, 1, 4, 1, 20, 3, 0, 0, NULL, '035 Сбросы в пределах ПДС', 'AN2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (17, 1, 4, 1, 21, 3, 0, 0, NULL, '036 Сбросы в пределах ВСС', 'AL2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (18, 1, 4, 1, 22, 3, 0, 0, NULL, '037 Сверхлимитные сбросы', 'AS2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (19, 1, 4, 1, 23, 3, 0, 0, NULL, '038 Размещение отходов в пределах лимитов', 'AL3');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (20, 1, 4, 1, 24, 3, 0, 0, NULL, '039 Сверхлимитное размещение отходов', 'AS3');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (21, 1, 4, 1, 25, 3, 0, 0, NULL, '040 Природоохранные мероприятия к зачету', 'SUMMLG3');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (22, 1, 4, 1, 26, 3, 0, 0, NULL, '050 Льготы организациям социальной сферы', 'SUMMLG1');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (23, 1, 4, 1, 27, 3, 0, 0, NULL, '060 Льготы организациям, отводящим сточные воды в канализацию', 'SUMMLG2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (24, 1, 4, 1, 28, 3, 0, 0, NULL, '070 Сумма к уплате в бюджет', 'AMOUNT');

-- format 2: every value in one cell
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (1, 2, 1, 1, 1, 1, 0, 0, 'РАСЧЕТ ПЛАТЫ ЗА НЕГАТИВНОЕ ВОЗДЕЙСТВИЕ', 'Заголовок расчета', NULL);
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (2, 2, 1, 1, 12, 1, 0, 0, 'Расчет суммы платежа', 'Заголовок раздела расчета', NULL);
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (3, 2, 3, 1, 3, 2, 0, 0, NULL, 'Наименование природопользователя', 'SNAZ');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (4, 2, 3, 1, 4, 2, 0, 0, NULL, 'Адрес природопользователя', 'ADRI');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (5, 2, 3, 1, 5, 2, 0, 0, NULL, 'ИНН', 'INN');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (6, 2, 3, 1, 6, 2, 0, 0, NULL, 'КПП', 'KPP');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (7, 2, 2, 1, 7, 2, 0, 0, NULL, 'Квартал', 'PQ');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (8, 2, 2, 1, 7, 6, 0, 0, NULL, 'Год', 'YEAR_');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (9, 2, 4, 1, 13, 3, 0, 0, NULL, '010 КБК', 'KBK');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (10, 2, 4, 1, 14, 3, 0, 0, NULL, '020 Код по ОКАТО/ОКТМО', 'OKATO');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (11, 2, 4, 1, 15, 3, 0, 0, NULL, '030 Сумма без учета льгот и зачетов', 'AMOUNT_FULL');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (12, 2, 4, 1, 16, 3, 0, 0, NULL, '031 Выбросы стационарных объектов в пределах ПДВ', 'AN4');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (13, 2, 4, 1, 17, 3, 0, 0, NULL, '032 Выбросы стационарных объектов в пределах ВСВ', 'AL1');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (14, 2, 4, 1, 18, 3, 0, 0, NULL, '033 Сверхлимитные выбросы стационарных объектов', 'AS4');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (15, 2, 4, 1, 19, 3, 0, 0, NULL, '034 Выбросы передвижных объектов', 'AN5');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (16, 2, 4, 1, 20, 3, 0, 0, NULL, '035 Сбросы в пределах ПДС', 'AN2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (17, 2, 4, 1, 21, 3, 0, 0, NULL, '036 Сбросы в пределах ВСС', 'AL2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (18, 2, 4, 1, 22, 3, 0, 0, NULL, '037 Сверхлимитные сбросы', 'AS2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (19, 2, 4, 1, 23, 3, 0, 0, NULL, '038 Размещение отходов в пределах лимитов', 'AL3');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (20, 2, 4, 1, 24, 3, 0, 0, NULL, '039 Сверхлимитное размещение отходов', 'AS3');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (21, 2, 4, 1, 25, 3, 0, 0, NULL, '040 Природоохранные мероприятия к зачету', 'SUMMLG3');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (22, 2, 4, 1, 26, 3, 0, 0, NULL, '050 Льготы организациям социальной сферы', 'SUMMLG1');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (23, 2, 4, 1, 27, 3, 0, 0, NULL, '060 Льготы организациям, отводящим сточные воды в канализацию', 'SUMMLG2');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "MODE", WORKSHEET, "ROW", COL, STEP, CNT, NAME, SIGN_NAME, FIELD) VALUES (24, 2, 4, 1, 28, 3, 0, 0, NULL, '070 Сумма к уплате в бюджет', 'AMOUNT');

-- loader 100: from sheet row 2 of the first sheet; INN in column 1 (a row without it ends the list)
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, WORKSHEET, COL) VALUES (0, 100, 1, 2);
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (1, 100, 1, 'INN', 'ИНН плательщика');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (2, 100, 2, 'KPP', 'КПП плательщика');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (3, 100, 3, 'NAME', 'Наименование плательщика');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (4, 100, 4, 'OKATO', 'ОКАТО/ОКТМО');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (5, 100, 5, 'KBK', 'КБК');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (6, 100, 6, 'PQ', 'Квартал');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (7, 100, 7, 'PYEAR', 'Год');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (8, 100, 8, 'PDATE', 'Дата расчета');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (9, 100, 9, 'AMOUNT', 'Сумма к уплате');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (10, 100, 10, 'AN1', 'Выбросы в атмосферу в пределах нормативов');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (11, 100, 11, 'AN4', 'Выбросы стационарных объектов');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (12, 100, 12, 'AN5', 'Выбросы передвижных объектов');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (13, 100, 13, 'AN2', 'Сбросы в пределах нормативов');
INSERT INTO PAYMENT_XLS_RULES (ID, IDM, "ROW", FIELD, NAME) VALUES (14, 100, 14, 'AL3', 'Размещение отходов в пределах лимитов');
