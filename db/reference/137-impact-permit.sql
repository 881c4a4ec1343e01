-- The hazard class of a pollutant the declaration lists by class.
UPDATE KLZAV SET KOP = 2 WHERE KDZV = '0349';
