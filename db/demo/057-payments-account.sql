-- The personal account of the demo region narrows its rows to the territory prefix of the region
-- ("без нулей"): the demo enterprise's rows lie in the region's districts, which the whole 11-digit
-- region code would not reach.

INSERT INTO CONST (ID, TEXT, VAL, OUT) VALUES (500201, 'Отбор по ОКАТО', '1', 1);
