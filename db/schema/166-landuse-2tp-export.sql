-- The passport group T72 of a land use carries the row for temporary buildings as its two-digit
-- fraction (5.15: row 5 on the general plan, row 15 under temporary buildings).
ALTER TABLE KLZEM ALTER COLUMN T72 TYPE DOUBLE PRECISION;
