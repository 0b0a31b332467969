local root = {
	endX = -140.00,
	endY = 95.00,
	endIdx = 4,
	fallingIdx = 4,
	frames = {
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -135.81,
			posY = 67.10,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -137.21,
			posY = 76.40,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -138.60,
			posY = 85.70,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -140.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -140.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -140.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -140.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -140.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			dir = "BOTTOM",
			state = 20,
			col = 4,
			posX = -140.00,
			posY = 95.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root