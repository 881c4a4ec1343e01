-- The sections of the climate block's main window: groups and their sections, in the order of their
-- commands; a group's command opens nothing.
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (1, 'Метеорологический мониторинг', 0, 100, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND)
  VALUES (2, 'Мониторинг температуры, влажности воздуха и атмосферных осадков', 1, 110, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (3, 'Климатическая характеристика района', 0, 115, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (4, 'Средняя температура по сезонам', 1, 120, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND)
  VALUES (5, 'Среднемесячные климатические многолетние наблюдения', 1, 130, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND)
  VALUES (6, 'Количество осадков различной вероятности', 1, 140, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (7, 'Сумма осадков по сезонам', 1, 150, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (8, 'Туманы', 1, 160, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND)
  VALUES (9, 'Количество дней с метеорологическими явлениями', 1, 170, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (10, 'Уровни весенне-летнего половодья', 1, 180, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (11, 'Пределы средних суточных температур', 1, 190, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (12, 'Образование и разрушение снежного покрова', 1, 210, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (13, 'Декадная высота снежного покрова', 1, 230, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (14, 'Ветровой режим', 0, 300, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND)
  VALUES (15, 'Характеристика ветрового режима по направлениям', 1, 310, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND)
  VALUES (16, 'Среднемесячная и среднегодовая скорость ветра', 1, 340, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND)
  VALUES (17, 'Среднемесячная и среднегодовая скорость ветра по направлениям', 1, 350, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (18, 'Аэроклиматические характеристики', 0, 390, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (19, 'Характеристики приземного слоя', 1, 400, 1);
INSERT INTO CLIMATE_SOD (ID, NAME, HC, CMD, KIND) VALUES (20, 'Характеристики пограничного слоя', 1, 500, 1);
