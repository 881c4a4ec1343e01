-- The soil-degradation indicators with the thresholds of the grades 0 to 3 (PRIZ 0: the indicator
-- grows with degradation, 1: it falls), and what the soil grading needs of the heavy metals.
INSERT INTO ZEMSDEG (NUM, NAME, PRIZ, ZNACH, ZNACH1, ZNACH2, ZNACH3)
  VALUES (1, 'Уменьшение мощности почвенного профиля (А+В), % от исходного', 0, 3, 25, 50, 75);
INSERT INTO ZEMSDEG (NUM, NAME, PRIZ, ZNACH, ZNACH1, ZNACH2, ZNACH3)
  VALUES (2, 'Увеличение мощности перекрывающих бесплодных отложений, см', 0, 5, 15, 40, 100);
INSERT INTO ZEMSDEG (NUM, NAME, PRIZ, ZNACH, ZNACH1, ZNACH2, ZNACH3)
  VALUES (3, 'Увеличение равновесной плотности сложения пахотного слоя, % от исходного', 0, 10, 20, 30, 40);
INSERT INTO ZEMSDEG (NUM, NAME, PRIZ, ZNACH, ZNACH1, ZNACH2, ZNACH3)
  VALUES (4, 'Каменистость (увеличение содержания фракций крупнее 3 мм), %', 0, 5, 10, 25, 40);
INSERT INTO ZEMSDEG (NUM, NAME, PRIZ, ZNACH, ZNACH1, ZNACH2, ZNACH3)
  VALUES (5, 'Содержание гумуса, % от исходного', 1, 90, 70, 50, 30);
INSERT INTO ZEMSDEG (NUM, NAME, PRIZ, ZNACH, ZNACH1, ZNACH2, ZNACH3)
  VALUES (6, 'Площадь обнаженной почвообразующей породы, % от площади', 0, 2, 5, 15, 25);

UPDATE KLZP SET ORGAN = 0, KL_OP = 1, PDK = 32, NKEDI1 = 'мг/кг' WHERE KZW = '1';
UPDATE KLZP SET ORGAN = 0, KL_OP = 1, ODK = 220, NKEDI1 = 'мг/кг' WHERE KZW = '2';
