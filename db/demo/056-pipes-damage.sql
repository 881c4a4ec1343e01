-- A damage assessment of the demo oil pipeline (task 1024): a spill of 100 t on 2 000 m2 of land
-- and 1 000 m2 of water. The stored results are what the steps compute from the inputs: the
-- saturated soil 2 000 · 0,5, the surface oil 0,01 · 0,85 · 2 000, the evaporation from land from
-- 10.05 22:30 to 11.05 01:00, the floating layer 1,5 / (1 000 · 0,85), the film oil of a rainbow film 0,4 · 500 / 10^6,
-- the water column of the reservoir 300 · 0,0058 · (26 - 1), and the total payment.
INSERT INTO HELDRA_FAILURE (ID, KODP, REG, FDATE, COUNT_NMB, PLACE, NOTE, ADD_ID, KIND)
  VALUES ('3002004', '0000001', '50', CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-05-10' AS DATE), 4, 'участок 1',
          'Оценка ущерба от разлива нефти на участке 1', '3009011', 1115);
INSERT INTO B3002 (ID, FPIPETYPE, FAFW, FP, FAREA, FSQSPOT, FFLCOLW, FTHFILM,
                   FDETDATE, FDETH, FDETM, FENDFL, FENDFLH, FENDFLM)
  VALUES ('3002004', 1, 100, 0.85, 2000, 1000, 55, 0.001764705882352941,
          CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-05-10' AS DATE), 22, 30,
          CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-05-11' AS DATE), 1, 0);
INSERT INTO B3001 (ID, FTHICKNESS, FAVDEPTH, FVGR, FMASSPOV, FMASS, FTMASS, FTIMRIG, FMASSPWO, FPLAREA, FWMASSPL,
                   FWMASS_C3, FCHECK1, FCHECK2, FMASSTWO, FACW_FACT, FPAY_1, FPAY_2, FPAY_3, FPAY_4)
  VALUES ('3002004', 0.01, 0.5, 1000, 17, 0, 17, 2.5, 1.5, 500, 0.0002,
          '2', 1, 0, 43.5, 55, 20000, 2000, 100, 22100);
INSERT INTO B3004 (ID, ID3001, PT, FOILKON2, FAVTEMPG, FAVTEMPA)
  VALUES ('3002041', '3002004', 99, 1, 12, 8);
