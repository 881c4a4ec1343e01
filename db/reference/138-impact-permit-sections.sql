-- The hazard classes of the pollutants the permit application's Section III.I sorts by class.
UPDATE KLZAV SET KOP = 1 WHERE KDZV = '0703';
UPDATE KLZAV SET KOP = 2 WHERE KDZV IN ('0602', '0322');
