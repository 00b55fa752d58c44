"""Every module here registers named pictures with art.catalog."""
