-- The measured indicators of the enterprises' technological and rinsing baths (wp_vann: a bath is
-- a WP_POTR row of TIP 4 or 5, KZW an indicator of KLZW) and the drains of a structure object of the
-- production reference.

CREATE TABLE WP_VANN (
  ID VARCHAR(20) NOT NULL,
  ID1 VARCHAR(20) NOT NULL,
  KZW VARCHAR(20),
  NKEI VARCHAR(100),
  POK DOUBLE PRECISION,
  CONSTRAINT PK_WP_VANN PRIMARY KEY (ID),
  CONSTRAINT FK_WP_VANN FOREIGN KEY (ID1) REFERENCES WP_POTR (ID) ON DELETE CASCADE
);
CREATE INDEX IDX_WP_VANN1 ON WP_VANN (ID1, KZW);

ALTER TABLE WP_VANN ADD NKZW COMPUTED BY ((SELECT K.NAME FROM KLZW K WHERE K.KZW = WP_VANN.KZW));

SET TERM ^ ;

-- The drains a day (VRS) and a year (VRG) of a structure object; the production reference keeps
-- none here, so no row answers and the caller keeps its values.
CREATE PROCEDURE GETSTRUCDAT (KOD VARCHAR(30))
RETURNS (VRS DOUBLE PRECISION, VRG DOUBLE PRECISION)
AS
BEGIN
  EXIT;
END^

SET TERM ; ^
