-- Productions by code, as the measures of the ecological passport name them.
INSERT INTO KLPRZ (KP, NAME) VALUES (1, 'Производство аммиака');
INSERT INTO KLPRZ (KP, NAME) VALUES (2, 'Производство азотной кислоты');
INSERT INTO KLPRZ (KP, NAME) VALUES (3, 'Производство минеральных удобрений');
INSERT INTO KLPRZ (KP, NAME) VALUES (4, 'Вспомогательное производство');
