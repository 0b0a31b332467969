local root = {
	plistName = "qiangzhuang/h_qiangzhuang_right_2.plist",
	delay = 0.05,
	width = 652.00,
	height = 360.00,
	frames = {
		{
			frameName = "h_qiangzhuang_right_2_01.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_2_02.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_2_03.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_2_04.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_2_05.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_2_06.png",
			posX = 81.53,
			posY = 6.51,
			scale = 1.02,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_2_07.png",
			posX = 101.06,
			posY = 13.02,
			scale = 1.04,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_2_08.png",
			posX = 120.59,
			posY = 19.53,
			scale = 1.06,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_2_09.png",
			posX = 140.12,
			posY = 26.04,
			scale = 1.08,
			rotation = 0.00
		},
		{
			frameName = "h_qiangzhuang_right_2_10.png",
			posX = 62.00,
			posY = 0.00,
			scale = 1.00,
			rotation = 0.00
		}
	}
}
return root