-- The budget classification codes of the fee for negative impact. The windows take some by their
-- row: 1 the fee, 2 the penalty, 3 the fine of the personal account, 9 the fine of the payment
-- arrivals window; PKIND 0 stands for the fee.
INSERT INTO KLKBK (ID, KBK, NAME, PKIND) VALUES (1, '04811201010016000120', 'Плата за выбросы загрязняющих веществ в атмосферный воздух стационарными объектами', 0);
INSERT INTO KLKBK (ID, KBK, NAME, PKIND) VALUES (2, '04811201010012100120', 'Пени по плате за выбросы загрязняющих веществ', 2);
INSERT INTO KLKBK (ID, KBK, NAME, PKIND) VALUES (3, '04811610123010000140', 'Денежные взыскания (штрафы) за нарушение законодательства', 3);
INSERT INTO KLKBK (ID, KBK, NAME, PKIND) VALUES (4, '04811201030016000120', 'Плата за сбросы загрязняющих веществ в водные объекты', 0);
INSERT INTO KLKBK (ID, KBK, NAME, PKIND) VALUES (5, '04811201041016000120', 'Плата за размещение отходов производства', 0);
INSERT INTO KLKBK (ID, KBK, NAME, PKIND) VALUES (6, '04811701010010000180', 'Невыясненные поступления', 4);
INSERT INTO KLKBK (ID, KBK, NAME, PKIND) VALUES (9, '04811625050016000140', 'Денежные взыскания (штрафы) за нарушение законодательства в области охраны окружающей среды', 3);
