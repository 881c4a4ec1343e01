-- Units of specific standards of waste generation and household-waste accumulation norms per
-- calculation unit (for every region).

INSERT INTO KLEIOT (KEI, NAME, SNAME) VALUES (42, 'Процент от массы сырья (продукции)', '%');
INSERT INTO KLEIOT (KEI, NAME, SNAME) VALUES (168, 'Тонна на единицу продукции (сырья)', 'т/ед.');
INSERT INTO KLEIOT (KEI, NAME, SNAME) VALUES (169, 'Тонна на тонну', 'т/т');
INSERT INTO KLEIOT (KEI, NAME, SNAME) VALUES (113, 'Кубический метр на единицу продукции (сырья)', 'м3/ед.');

INSERT INTO KLOBO (KOD, REG, NAME, NAMER, NNRE1, NNRE2) VALUES ('1', '0', 'Административные здания, офисы', 'сотрудник', 0.04, 0.2);
INSERT INTO KLOBO (KOD, REG, NAME, NAMER, NNRE1, NNRE2) VALUES ('2', '0', 'Производственные помещения', 'сотрудник', 0.07, 0.3);
INSERT INTO KLOBO (KOD, REG, NAME, NAMER, NNRE1, NNRE2) VALUES ('3', '0', 'Столовые, кафе', 'посадочное место', 0.16, 0.8);
INSERT INTO KLOBO (KOD, REG, NAME, NAMER, NNRE1, NNRE2) VALUES ('4', '0', 'Склады', 'м2 площади', 0.005, 0.025);
