-- The demo enterprise's fee declaration of last year: its title sheet for the year, going to the
-- authority of the Moscow region, two advance payments for the air, the waste placement's budget code
-- and the authority's full name.

UPDATE KLKBK SET PTYPE = 4, YEAR_ = 2016 WHERE ID = 5;
UPDATE KLRPN SET FNAME = 'Департамент Росприроднадзора по Центральному федеральному округу' WHERE RPN_CODE = '050';

INSERT INTO PAYMENT_TITLE (ID, KODP, REG, YEAR_, PQ, FORMTYPE, RPN_CODE, PAGENMB, NAME, VAL141_1, VAL141_2)
  SELECT NEXT VALUE FOR GEN_GENID, '0000001', '46', EXTRACT(YEAR FROM CURRENT_DATE) - 1, 5, 0, '050', '4',
         'Инженер-эколог Петрова А.С.', 1500, 1500
    FROM RDB$DATABASE;

INSERT INTO PAYMENT_PREPAID (KODP, OKTMO, DPP, SUMM, KBK)
  SELECT '0000001', '46709000', CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-04-20' AS DATE), 1500,
         '04811201010016000120'
    FROM RDB$DATABASE;
INSERT INTO PAYMENT_PREPAID (KODP, OKTMO, DPP, SUMM, KBK)
  SELECT '0000001', '46709000', CAST((EXTRACT(YEAR FROM CURRENT_DATE) - 1) || '-07-20' AS DATE), 1500,
         '04811201010016000120'
    FROM RDB$DATABASE;
