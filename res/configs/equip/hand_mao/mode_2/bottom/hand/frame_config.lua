local root = {
	plistName = "mao/h_mao_bottom_2.plist",
	delay = 0.05,
	width = 300.00,
	height = 332.00,
	frames = {
		{
			frameName = "h_mao_bottom_2_01.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_bottom_2_02.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_bottom_2_03.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_bottom_2_04.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_bottom_2_05.png",
			posX = 7.65,
			posY = -14.45,
			scale = 1.02,
			rotation = 1.70
		},
		{
			frameName = "h_mao_bottom_2_06.png",
			posX = 15.30,
			posY = -28.90,
			scale = 1.04,
			rotation = 3.40
		},
		{
			frameName = "h_mao_bottom_2_07.png",
			posX = 22.95,
			posY = -43.35,
			scale = 1.06,
			rotation = 5.10
		},
		{
			frameName = "h_mao_bottom_2_08.png",
			posX = 0.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root