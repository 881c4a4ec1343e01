-- The rows of form 4-OS in the layouts of order 412 (2017-2019, sections 1 and 2) and order 399
-- (from 2020, section 1 in two parts): IND 100 the total, 101 and 201 the captions of their
-- breakdowns (not entered), 102-110 the directions of environmental protection, 202-211 the
-- payments.

INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 100, '01', 'Текущие затраты на охрану окружающей среды - всего (сумма строк 02 - 10)', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 101, '', 'в том числе по направлениям природоохранной деятельности:', 1);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 102, '02', 'Защита атмосферного воздуха и предотвращение изменения климата', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 103, '03', 'Сбор и очистка сточных вод', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 104, '04', 'Обращение с отходами', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 105, '05', 'Защита и реабилитация земель, поверхностных и подземных вод', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 106, '06', 'Защита окружающей среды от шумового, вибрационного и других видов физического воздействия', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 107, '07', 'Сохранение биоразнообразия и охрана природных территорий', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 108, '08', 'Обеспечение радиационной безопасности окружающей среды', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 109, '09', 'Научно-исследовательская деятельность и разработки по снижению негативных антропогенных воздействий на окружающую среду', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 110, '10', 'Другие направления деятельности в сфере охраны окружающей среды', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 200, '20', 'Плата за негативное воздействие на окружающую среду - всего', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 201, '', 'в том числе:', 1);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 202, '21', 'за выбросы загрязняющих веществ в атмосферный воздух стационарными источниками', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 203, '22', 'из них в пределах нормативов допустимых выбросов', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 204, '23', 'за сбросы загрязняющих веществ в водные объекты', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 205, '24', 'из них в пределах нормативов допустимых сбросов', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 206, '25', 'за размещение отходов производства и потребления', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 207, '26', 'из них в пределах лимитов на их размещение', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 208, '27', 'Платежи по искам о возмещении вреда, причиненного окружающей среде', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 209, '28', 'Штрафы за нарушение природоохранного законодательства', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 210, '29', 'Плата за пользование водными объектами', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (412, 211, '30', 'Прочие экологические платежи', 0);

INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (399, 100, '01', 'Текущие затраты на охрану окружающей среды - всего (сумма строк 02 - 10)', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (399, 101, '', 'в том числе по направлениям природоохранной деятельности:', 1);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (399, 102, '02', 'Защита атмосферного воздуха и предотвращение изменения климата', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (399, 103, '03', 'Сбор и очистка сточных вод', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (399, 104, '04', 'Обращение с отходами', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (399, 105, '05', 'Защита и реабилитация земель, поверхностных и подземных вод', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (399, 106, '06', 'Защита окружающей среды от шумового, вибрационного и других видов физического воздействия', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (399, 107, '07', 'Сохранение биоразнообразия и охрана природных территорий', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (399, 108, '08', 'Обеспечение радиационной безопасности окружающей среды', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (399, 109, '09', 'Научно-исследовательская деятельность и разработки по снижению негативных антропогенных воздействий на окружающую среду', 0);
INSERT INTO FORMFOUR_STR (PR, IND, ID, NAME, NOEDIT) VALUES (399, 110, '10', 'Другие направления деятельности в сфере охраны окружающей среды', 0);
