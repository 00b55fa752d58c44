"""Parts of the interface that several pictures share."""
