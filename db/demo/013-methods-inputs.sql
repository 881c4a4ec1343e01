-- The inputs of the demo enterprise's method calculations, as their windows show them: the gas
-- boiler, the ammonia water tank and the flare. Their results in 011-methods-books.sql are what the
-- windows compute from these rows.

-- Ammonia in the liquids of the tank method with its Antoine constants (mm Hg, degrees Celsius).
INSERT INTO METSPR7 (ID, NZV, PL, MOLM, KDZV) VALUES (1, 'Аммиак', 0.682, 17.031, 303);
INSERT INTO METSPR8 (ID, TEMIN, TEMAX, A, B, C) VALUES (1, -83, 60, 7.55466, 1002.711, 247.885);

-- The gas boiler: its fuel, load, excess air and burner.
INSERT INTO PARKOT (ID, TIP, TYPETOPL, TOPL, RASTG, RASGS, TIPKOTL, PRKOTLN, PRKOTL, SHLAK, QIR, CREC, WORKTIME, GMETOD, RABKOTL, ISKONCO2, KONCO2, KFA, KFGOR, TEGV, PLG, SRV, SRM, ISMOKRZ, TMETOD, ART, ARG, ISGORUN, AUN, ISMTV, ISPARPER, FILTRIND, ISRASTVAN, ISPARFOR, PERIOD, ISTEZ, ISQV, QV, ISVSG)
  VALUES (95001, 5, 2, 1, 1450, 62, 0, 10, 10, 0, 35.8, 0, 8000, 1, 0, 0, 0, 1.1, 1, 30, 0.73, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 300, 0);

-- The ammonia water tank: a quarter of ammonia by mass.
INSERT INTO TEHREZ (ID, CIST, TIP, KAT, SRSOKR, KONSTR, OB, OBSM, COUNTPR, TIPVBR, PLOT, TEMIN, TEMAX, DIZISDIF)
  VALUES (95002, 1, 0, 0, 0, 0, 200, 4, 1800, 1, 0.682, 10, 30, 0);
INSERT INTO TEHREZKOMP (ID, KDZV, PR) VALUES (95002, 1, 25);

-- The flare burning natural gas of the composition below, % by volume.
INSERT INTO PARFAKEL (ID, TIP, VS, PL, METAN, TE, ATD, VL, PARD, OBS, VR, DI, SK)
  VALUES (95003, 0, 30, 0.79, 0, 20, 760, 0.01, 12, 0.5, 8760, 0.3, 100);
INSERT INTO FAKELZV (ID, KOD, OB) VALUES (95003, 1, 92);
INSERT INTO FAKELZV (ID, KOD, OB) VALUES (95003, 2, 4);
INSERT INTO FAKELZV (ID, KOD, OB) VALUES (95003, 3, 1.5);
INSERT INTO FAKELZV (ID, KOD, OB) VALUES (95003, 5, 0.5);
INSERT INTO FAKELZV (ID, KOD, OB) VALUES (95003, 10, 1.5);
INSERT INTO FAKELZV (ID, KOD, OB) VALUES (95003, 11, 0.5);
