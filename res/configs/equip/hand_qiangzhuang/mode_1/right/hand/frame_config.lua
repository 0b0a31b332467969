local root = {
	plistName = "qiangzhuang/h_qiangzhuang_right_1.plist",
	delay = 0.05,
	width = 652.00,
	height = 380.00,
	frames = {
		{
			frameName = "h_qiangzhuang_right_1_01.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_1_02.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_1_03.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_1_04.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_1_05.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_1_06.png",
			posX = 185.65,
			posY = 39.34,
			scale = 1.09,
			rotation = 0.00
		}
	}
}
return root