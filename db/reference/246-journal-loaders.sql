-- The sampling periods of a control schedule (SPR01 list 43), by the period code the loaders read
-- from a periodicity text.
UPDATE OR INSERT INTO SPR01 (ID, VAL, NAME) VALUES (43, 1, 'в сутки') MATCHING (ID, VAL);
UPDATE OR INSERT INTO SPR01 (ID, VAL, NAME) VALUES (43, 2, 'в декаду') MATCHING (ID, VAL);
UPDATE OR INSERT INTO SPR01 (ID, VAL, NAME) VALUES (43, 3, 'в месяц') MATCHING (ID, VAL);
UPDATE OR INSERT INTO SPR01 (ID, VAL, NAME) VALUES (43, 4, 'в квартал') MATCHING (ID, VAL);
UPDATE OR INSERT INTO SPR01 (ID, VAL, NAME) VALUES (43, 5, 'в год') MATCHING (ID, VAL);
UPDATE OR INSERT INTO SPR01 (ID, VAL, NAME) VALUES (43, 6, 'в пять лет') MATCHING (ID, VAL);
