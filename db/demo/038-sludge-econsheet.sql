-- The plan reports Б2 and Б9 and the economic tables of the ecological passport of the demo
-- enterprise in region 50: the year plan and every quarter of this year and the last, and five years
-- of the passport tables, so that every window opens on figures whatever the month.

SET TERM ^ ;

EXECUTE BLOCK AS
  DECLARE Y INTEGER;
  DECLARE PER INTEGER;
BEGIN
  Y = EXTRACT(YEAR FROM CURRENT_DATE) - 1;
  WHILE (Y <= EXTRACT(YEAR FROM CURRENT_DATE)) DO
  BEGIN
    -- the year plans
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN) VALUES ('Б2', 1, 1, '0000001', '50', :Y, 0, '480');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN) VALUES ('Б2', 1, 2, '0000001', '50', :Y, 0, '150');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN) VALUES ('Б2', 2, 1, '0000001', '50', :Y, 0, '520');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN) VALUES ('Б2', 3, 1, '0000001', '50', :Y, 0, '40');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN) VALUES ('Б2', 4, 1, '0000001', '50', :Y, 0, '2');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN, PSUM) VALUES ('Б9', 1, 1, '0000001', '50', :Y, 0, '400', '1850000');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN, PSUM) VALUES ('Б9', 1, 2, '0000001', '50', :Y, 0, '1.5', '920000');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN, PSUM) VALUES ('Б9', 2, 1, '0000001', '50', :Y, 0, '0.8', '310000');
    -- the quarters: plan and fact
    PER = 13;
    WHILE (PER <= 16) DO
    BEGIN
      INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN, ZN)
        VALUES ('Б2', 1, 1, '0000001', '50', :Y, :PER, '120', 112 + :PER);
      INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN, ZN)
        VALUES ('Б2', 1, 2, '0000001', '50', :Y, :PER, '150', 160 - :PER);
      INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN, ZN)
        VALUES ('Б2', 2, 1, '0000001', '50', :Y, :PER, '130', 120 + :PER);
      INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN, ZN)
        VALUES ('Б2', 3, 1, '0000001', '50', :Y, :PER, '10', 8);
      INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN, ZN)
        VALUES ('Б2', 4, 1, '0000001', '50', :Y, :PER, IIF(:PER IN (14, 16), '1', '0'), IIF(:PER = 16, '1', '0'));
      INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN, PSUM, ZN, FSUM)
        VALUES ('Б9', 1, 1, '0000001', '50', :Y, :PER, '100', '462500', 90 + :PER, '441000');
      INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN, PSUM, ZN, FSUM)
        VALUES ('Б9', 1, 2, '0000001', '50', :Y, :PER, IIF(:PER IN (14, 15), '0.75', '0'),
                IIF(:PER IN (14, 15), '460000', '0'), IIF(:PER = 15, '1.2', '0'), IIF(:PER = 15, '815400', '0'));
      INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, PZN, PSUM, ZN, FSUM)
        VALUES ('Б9', 2, 1, '0000001', '50', :Y, :PER, '0.2', '77500', '0.25', '80300');
      PER = PER + 1;
    END
    Y = Y + 1;
  END

  -- five years of the passport tables
  Y = EXTRACT(YEAR FROM CURRENT_DATE) - 4;
  WHILE (Y <= EXTRACT(YEAR FROM CURRENT_DATE)) DO
  BEGIN
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN) VALUES ('2.1', 1, 1, '0000001', '50', :Y, 0, 12500 + 700 * (:Y - 2000));
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN) VALUES ('2.1', 1, 2, '0000001', '50', :Y, 0, '3200');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN) VALUES ('2.2', 1, 1, '0000001', '50', :Y, 0, 4100 + 50 * (:Y - 2000));
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN) VALUES ('2.2', 1, 2, '0000001', '50', :Y, 0, '6350');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN) VALUES ('2.3', 1, 1, '0000001', '50', :Y, 0, '845.6');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN) VALUES ('2.3', 1, 2, '0000001', '50', :Y, 0, '1210.4');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN) VALUES ('6.1.1', 1, 1, '0000001', '50', :Y, 0, 2840000 + 10000 * (:Y - 2000));
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN) VALUES ('6.1.1', 1, 2, '0000001', '50', :Y, 0, '1450');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN) VALUES ('6.2.1', 1, 1, '0000001', '50', :Y, 0, '318000');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN) VALUES ('6.2.1', 1, 2, '0000001', '50', :Y, 0, '1925000');
    INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN) VALUES ('6.3.1', 1, 1, '0000001', '50', :Y, 0, '1875.3');
    Y = Y + 1;
  END
END^

SET TERM ; ^

-- The demo enterprise's own rows of list sections, and its passport developer.
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, NAME, EDIZM, TYP, PR, PR1) VALUES ('2.1', 2, 1, '0000001', '0',
  'Реконструкция очистных сооружений', 'тыс.руб.', 0, 1, 0);
INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN)
  VALUES ('2.1', 2, 1, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 0, '8400');
INSERT INTO ECONSHEET (NT, NP, NR, KODP, REG, KOD, NAME, EDIZM, TYP, PR, PR1) VALUES ('6.3.1', 2, 1, '0000001', '0',
  '0000001001', 'Цех аммиака', 'тыс.руб.', 0, 1, 0);
INSERT INTO ECONSHEETZN (NT, NP, NR, KODP, REG, YEAR_, PER, ZN)
  VALUES ('6.3.1', 2, 1, '0000001', '50', EXTRACT(YEAR FROM CURRENT_DATE), 0, '640.2');
INSERT INTO B0000 (KODP, REG, NISP, ADR, INN, FIOR, TEL, FIOI, TELI) VALUES ('0000001', '50',
  'Акционерное общество "Демонстрационный химический завод"', '140090, Московская область, г. Дзержинский, ул. Заводская, д. 1',
  '5000000001', 'Петров П.П.', '+7 495 000-00-01', 'Сидорова А.В.', '+7 495 000-00-02');
