-- The land-use classifier: the kinds of use of land plots and general-plan items.
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (1000, 'Земли под промышленными объектами', 1);
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (1100, 'Земли под производственными зданиями и сооружениями', 1);
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (1200, 'Земли под складами и открытыми площадками', 1);
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (1300, 'Земли под административными и бытовыми зданиями', 1);
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (2000, 'Земли под автомобильными дорогами и проездами', 2);
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (2100, 'Земли под железнодорожными путями', 2);
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (3000, 'Земли под инженерными сетями и коммуникациями', 3);
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (4000, 'Земли под зелеными насаждениями', 4);
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (5000, 'Земли под объектами размещения отходов', 5);
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (6000, 'Нарушенные земли', 6);
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (7000, 'Земли запаса', 7);
INSERT INTO KLZEM (KOD, NAME, T72) VALUES (8000, 'Земли сельскохозяйственных угодий', 8);
