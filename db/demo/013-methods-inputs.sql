-- The inputs of the demo enterprise's method calculations, as their windows show them: the gas
-- boiler, the ammonia water tank, the flare, the welding post, the workshop's machines and the car
-- park. Their results in 011-methods-books.sql are what the calculations compute from these rows.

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
INSERT INTO TABMEX3 (IDS, KDZV, UDKL, MOS, MOG, ID, KODP, MARK) VALUES ('95005', 2902, 0.02, 0.008, 0.0288, 95005, '0000001', 1);

-- The car park: cars of engine volume up to 1.2 l of foreign make and their specific emissions
-- (KL1 warm-up, KL3/KL4 runs, KL11 and KL13 cold, KL21 idling, g/min and g/km), the settlement's
-- monthly temperatures, the open parking of ten cars in one group, its months and the results the
-- car-park calculation writes.
INSERT INTO METAVT_CHAR (IDK, ID, NAME) VALUES (1, 1, 'до 1,2');
INSERT INTO METAVT_GOD (IDK, IDBC, ID, NAME) VALUES (1, 1, 1, 'Зарубежные');
INSERT INTO METAVT_UDV3 (ID, IDK, IDBC, IDGOD, IDCHAR) VALUES (1, 1, 1, 1, 1);
INSERT INTO METAVT_UDV4 (ID, KDZV, NAMEZV, KL1, KFP, KL3, KL4, KL11, KFP2, KL13, KL21)
  VALUES (1, 337, 'Углерода оксид', 2.0, 0.9, 5.0, 4.0, 10, 0.9, 12, 1.0);
INSERT INTO METAVT_UDV4 (ID, KDZV, NAMEZV, KL1, KFP, KL3, KL4, KL11, KFP2, KL13, KL21)
  VALUES (1, 301, 'Азота диоксид', 0.05, 1, 0.06, 0.05, 0.3, 1, 0.3, 0.03);
INSERT INTO METAVT_GOR (ID, NAME, TE1, TE2, TE3, TE4, TE5, TE6, TE7, TE8, TE9, TE10, TE11, TE12)
  VALUES (1, 'Москва', -7, -7, -1, 7, 13, 17, 19, 17, 12, 6, -1, -5);
INSERT INTO TABAVT1 (ID, IDS, IDSX, USL, REG, LP1, LP2, TIPST, PAND) VALUES (95006, 95006100, 1, 2, 1, 0.2, 0.2, 1, 0);
INSERT INTO TABAVT12 (IDS, IDSS, NOM, LPT1, LPT2, LPVN) VALUES (95006100, 95006110, 1, 0.2, 0.2, 0.5);
-- The group with its months of work by period (MT warm, MP transitional, MX cold).
INSERT INTO TABAVT2 (ID, IDS, IDSS, NOM, MARA, KOL, IDK, IDBC, IDGOD, IDCHAR, IDBE, KONT, KNTR, MT, MP, MX, VRT, VRP, VRX, VRTP, VRPP, VRXP, KOLT, KOLP, KOLX, LPT1, LPT2, LPVN, NAKAT, NADBC, NAGOD, NACHAR, NAKONT, NAKNTR)
  VALUES (95006, 95006100, 95006200, 1, 'Легковые автомобили', 10, 1, 1, 1, 1, 1, 1, 1, 7, 3, 2, 147, 63, 42, 147, 63, 42, 10, 10, 10, 0.2, 0.2, 0.5, 'Легковые автомобили', 'Бензиновый карбюраторный', 'Зарубежные', 'до 1,2', 'Не проводится', 'Нет');
-- The group's months: working days, vehicles on average and at the peak, temperature class.
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006301, 95006200, 1, 'Январь', 21, 10, 10, -7, 3, 3, 1, 10);
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006302, 95006200, 2, 'Февраль', 21, 10, 10, -7, 3, 3, 1, 10);
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006303, 95006200, 3, 'Март', 21, 10, 10, -1, 2, 2, 1, 4);
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006304, 95006200, 4, 'Апрель', 21, 10, 10, 7, 1, 1, 1, 3);
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006305, 95006200, 5, 'Май', 21, 10, 10, 13, 1, 1, 1, 3);
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006306, 95006200, 6, 'Июнь', 21, 10, 10, 17, 1, 1, 1, 3);
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006307, 95006200, 7, 'Июль', 21, 10, 10, 19, 1, 1, 1, 3);
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006308, 95006200, 8, 'Август', 21, 10, 10, 17, 1, 1, 1, 3);
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006309, 95006200, 9, 'Сентябрь', 21, 10, 10, 12, 1, 1, 1, 3);
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006310, 95006200, 10, 'Октябрь', 21, 10, 10, 6, 1, 1, 1, 3);
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006311, 95006200, 11, 'Ноябрь', 21, 10, 10, -1, 2, 2, 1, 4);
INSERT INTO TABAVT4 (IDS, IDSS, MES, NAME, VR, SRED, MAXI, TEMSR, PER, TEM, KOEF, PROGR)
  VALUES (95006312, 95006200, 12, 'Декабрь', 21, 10, 10, -5, 2, 2, 1, 4);
-- What the car-park calculation writes for the group.
INSERT INTO TABAVT3 (ID, IDSS, KDZV, NAMEZV, UDPROGT, UDPROGX, UDPROGP, UDPROBT, UDPROBX, UDPROBP, UDXOL, KF, KFNT1, KFNT2, KPAND1, KPAND2, MOG1T, MOG2T, MOG1P, MOG2P, MOG1, MOG2, MOG3, MOGG, MOST, MOGGVN)
  VALUES (95006, 95006200, 301, 'Азота диоксид', 0.05, 0.06, 0.06, 0.3, 0.3, 0.3, 0.03, 1, 0.9, 0.8, 1.4, 0.6, 0.24, 0.09, 0.33, 0.09, 0.0004851, 0.0002646, 0.0003276, 0.0010773, 0.00191666666666667, 0);
INSERT INTO TABAVT3 (ID, IDSS, KDZV, NAMEZV, UDPROGT, UDPROGX, UDPROGP, UDPROBT, UDPROBX, UDPROBP, UDXOL, KF, KFNT1, KFNT2, KPAND1, KPAND2, MOG1T, MOG2T, MOG1P, MOG2P, MOG1, MOG2, MOG3, MOGG, MOST, MOGGVN)
  VALUES (95006, 95006200, 337, 'Углерода оксид', 2, 5, 4.5, 10, 12, 10.8, 1, 0.8, 0.3, 0.2, 1.6, 0.5, 9, 3, 21.16, 3.16, 0.01764, 0.0153216, 0.023856, 0.0568176, 0.148333333333333, 0);
