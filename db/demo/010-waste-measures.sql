-- The demo enterprise's technical report of 2024: its wastes with the measure planned for each, which
-- the measures window fills the year's measures from; one measure already entered and marked.

INSERT INTO TO_OTX (ID, KODP, REG, YEAR_, KTV, KTV786, NKTV, KL_OP, MERY, EFFECT)
  VALUES (89001, '0000001', '50', 2024, '30531101424', '30531101424', 'Обрезки и обрывки тканей', 4,
          'Передача обрезков на переработку в ветошь', 'Снижение количества образования отходов');
INSERT INTO TO_OTX (ID, KODP, REG, YEAR_, KTV, KTV786, NKTV, KL_OP, MERY, EFFECT)
  VALUES (89002, '0000001', '50', 2024, '73310001724', '73310001724', 'Мусор от офисных и бытовых помещений', 4,
          'Раздельный сбор вторичного сырья', 'Уменьшение воздействия на окружающую среду');
INSERT INTO WASTE_SV (IDM, ID, MODE, YEAR_, CHECKED, MEROPR, NKEFFECT, EFFECT)
  VALUES (89011, 89001, 3, 2024, 1, 'Передача обрезков на переработку в ветошь', 'Снижение количества образования отходов', 1);
