-- An accrual of the demo enterprise four years old that no payment covers, which the statute of
-- limitations lists and the balance and the federal DBF export show.
INSERT INTO PAYMENT_ARRIVAL (INN, KPP, NAME, KODP, OKATO, REG, KBK, PDATE, AMOUNT, DTURNS, APPTYPE, RETREC, PQ, PYEAR,
                             APPOINTMENT, AN4, AN5)
  VALUES ('5000000001', '500001001', 'АО "Демохимзавод"', '0000001', '46409000000', '50', '04811201010016000120',
          CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 4) || '-05-15' AS DATE), 8400, 1, 1, 0, 2,
          EXTRACT(YEAR FROM CURRENT_DATE) - 4, 'Плата за негативное воздействие за 2 квартал', 7400, 1000);
