-- The demo enterprise's certificate of registration as a payer of the fee for negative impact,
-- registered this year: series, number, the day it was issued and the day the registration runs from.

UPDATE B0002 SET SCERTIF = '50', NCERTIF = '000117',
                 GETCERTIFDATE = CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-02-10' AS DATE),
                 CERTIFDATE = CAST(EXTRACT(YEAR FROM CURRENT_DATE) || '-02-01' AS DATE)
 WHERE KOD = '0000001';
