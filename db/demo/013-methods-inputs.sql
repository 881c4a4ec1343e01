-- The inputs of the demo enterprise's method calculations, as their windows show them: the gas
-- boiler, the ammonia water tank, the flare, the welding post and the workshop's machines. Their
-- results in 011-methods-books.sql are what the calculations compute from these rows.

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

-- The welding post: manual arc welding of steels with УОНИ-13/45 electrodes and their specific
-- emissions, g per kg of electrodes.
INSERT INTO METSVAR_TEX (ID, NAME) VALUES (1, 'Ручная дуговая сварка');
INSERT INTO METSVAR_TP (IDT, ID, NAME) VALUES (1, 1, 'Сварка сталей');
INSERT INTO METSVAR_MA (IDTP, ID, NAME) VALUES (1, 1, 'УОНИ-13/45');
INSERT INTO METSVAR_ZV (IDT, IDTP, IDMA, KDZV, KOL) VALUES (1, 1, 1, 123, 10.69);
INSERT INTO METSVAR_ZV (IDT, IDTP, IDMA, KDZV, KOL) VALUES (1, 1, 1, 143, 0.92);
-- One post without cleaning; RA1 kg of electrodes an hour, RA2 a year.
INSERT INTO TABSV2 (KODP, NIZ, NUM, IDT, KOL, STEP) VALUES ('0000001', 2, 1, 1, 1, 0);
INSERT INTO TABSV3 (KODP, NIZ, NUM, IDT, IDTP) VALUES ('0000001', 2, 1, 1, 1);
INSERT INTO TABSV4 (ID, KODP, NIZ, NUM, IDT, IDTP, IDMA, NAMEM, RA1, RA2)
  VALUES (95041, '0000001', 2, 1, 1, 1, 1, 'УОНИ-13/45', 1.5, 1200);
-- What the welding calculation writes for it: UDKL the specific emission, MOS g/s, MOG t/year.
INSERT INTO TABSV6 (ID, KODP, NIZ, NUM, IDT, IDTP, IDMA, KDZV, UDKL, MOS, MOG)
  VALUES (95042, '0000001', 2, 1, 1, 1, 1, 123, 10.69, 0.004454166666666667, 0.012828);
INSERT INTO TABSV6 (ID, KODP, NIZ, NUM, IDT, IDTP, IDMA, KDZV, UDKL, MOS, MOG)
  VALUES (95043, '0000001', 2, 1, 1, 1, 1, 143, 0.92, 0.00038333333333333334, 0.001104);

-- The workshop's sharpening machines: two, one working at a time, 500 hours a year, without local
-- exhaust; the abrasive and metal dust they give off, g/s a machine.
INSERT INTO METMEX_TP (IDT, ID, NAME, IDTO) VALUES (1, 22, 'Заточной станок', 1);
INSERT INTO METMEX_ZV (IDTP, IDMA, IDTO, KDZV, KOL) VALUES (22, 1, 1, 2902, 0.02);
INSERT INTO TABMEX1 (ID, IDS, IDT, IDTP, IDTO, IDMA, KOL, KOL2, VREM, NAL, STEP)
  VALUES (95005, '95005', 1, 22, 1, 1, 2, 1, 500, 0, 0);
-- What the machining calculation writes for them, g/s and t/year.
INSERT INTO TABMEX3 (IDS, KDZV, UDKL, MOS, MOG, ID, KODP) VALUES ('95005', 2902, 0.02, 0.008, 0.0288, 95005, '0000001');
