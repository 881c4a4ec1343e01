-- An accident scenario on the oil pipeline: oil of 0,85 t/m3 and 10 mm2/s, the first section at
-- 4 MPa with its two segments, a hole of code 123 in each (50 cm2, 10 minutes until the pumps stop
-- and 40 until the valves close); the spill volumes come from the calculation by segments. And a
-- natural recovery period of the taiga zone 5В on the first section.
INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, COUNT_NMB, PLACE, NOTE, ADD_ID)
  VALUES ('3002091', '0000001', '0', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-05-12' AS DATE), 9,
          'Нефтепровод "Промысел - УПН"', 'Сценарий разгерметизации на участке 1', '3009001');
INSERT INTO USLUDGE (IDAV, ID, KR, RO, NU) VALUES ('3002091', '3009001', 0, 0.85, 10);
INSERT INTO USLUDGE (IDAV, ID, IDM, KR, P1, P2, FBEGIN, FEND) VALUES ('3002091', '3009011', '3009001', 1, 4, 0, 0, 1200);
INSERT INTO USLUDGE (IDAV, ID, IDM, KR, P1, P2, FBEGIN, FEND, Z1, Z2, HT, FLENGTH)
  VALUES ('3002091', '3009111', '3009011', 2, 0, 0, 0, 700, 120, 101, 1.2, 700);
INSERT INTO USLUDGE (IDAV, ID, IDM, KR, P1, P2, FBEGIN, FEND, Z1, Z2, HT, FLENGTH)
  VALUES ('3002091', '3009112', '3009011', 2, 0, 0, 700, 1200, 101, 85.5, 1.3, 500);
INSERT INTO USLUDGEP (IDAV, ID, M, J, K, P) VALUES ('3002091', '3009011', 1, 0, 0, 50);
INSERT INTO USLUDGEP (IDAV, ID, M, J, K, P) VALUES ('3002091', '3009011', 1, 2, 0, 10);
INSERT INTO USLUDGEP (IDAV, ID, M, J, K, P) VALUES ('3002091', '3009011', 1, 2, 3, 40);
INSERT INTO USLUDGE12 (IDAV, ID, NPP, KR) VALUES ('3002091', '3009111', '123', 2);
INSERT INTO USLUDGE12 (IDAV, ID, NPP, KR) VALUES ('3002091', '3009112', '123', 2);

INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, COUNT_NMB, PLACE, NOTE, ADD_ID, KIND)
  VALUES ('3002092', '0000001', '0', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-05-12' AS DATE), 10, 'участок 1',
          'Период естественного восстановления после разлива', '3009011', 71);
INSERT INTO HELDRA_INFO (ID, IDM, PKIND, IDT, CL01) VALUES ('3002192', '3002092', 71, '3009011', 9);
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, EINAME, COLOR, VAL)
  VALUES ('3002092', 1, 'Продолжительность периода естественного восстановления почвенно-растительного покрова', 'лет', 255, '25,0');
INSERT INTO HELDRA_DESCR (IDM, ID, NAME, EINAME, COLOR, VAL) VALUES ('3002092', 2, 'Водных объектов', 'лет', 255, '12');
