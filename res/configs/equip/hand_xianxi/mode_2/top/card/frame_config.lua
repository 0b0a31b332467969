local root = {
	endX = 75.00,
	endY = -71.00,
	endIdx = 6,
	fallingIdx = 1,
	frames = {
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 69.40,
			posY = -39.27,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 70.52,
			posY = -45.61,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 71.64,
			posY = -51.96,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 72.76,
			posY = -58.31,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 73.88,
			posY = -64.65,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 75.00,
			posY = -71.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 75.00,
			posY = -71.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "TOP",
			state = 4,
			col = 4,
			posX = 75.00,
			posY = -71.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root