local root = {
	plistName = "mao/h_mao_left_2.plist",
	delay = 0.05,
	width = 578.00,
	height = 272.00,
	frames = {
		{
			frameName = "h_mao_left_2_01.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_left_2_02.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_left_2_03.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_mao_left_2_04.png",
			posX = -71.35,
			posY = -5.10,
			scale = 1.02,
			rotation = 0.00
		},
		{
			frameName = "h_mao_left_2_05.png",
			posX = -80.70,
			posY = -10.20,
			scale = 1.04,
			rotation = 0.00
		},
		{
			frameName = "h_mao_left_2_06.png",
			posX = -90.05,
			posY = -15.30,
			scale = 1.06,
			rotation = 0.00
		},
		{
			frameName = "h_mao_left_2_07.png",
			posX = -99.40,
			posY = -20.40,
			scale = 1.08,
			rotation = 0.00
		},
		{
			frameName = "h_mao_left_2_08.png",
			posX = -62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root